<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>frx::ui::BatchWindow</name>
    <message>
        <source>批量转换</source>
        <translation>Batch conversion</translation>
    </message>
    <message>
        <source>原文件</source>
        <translation>Source files</translation>
    </message>
    <message>
        <source>选择目录</source>
        <translation>Folder...</translation>
    </message>
    <message>
        <source>转换后</source>
        <translation>Converted</translation>
    </message>
    <message>
        <source>开始转换&gt;&gt;&gt;&gt;&gt;&gt;</source>
        <translation>Start conversion &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>转换函数中的方括号为尖括号</source>
        <translation>[ ] to &lt; &gt; in functions</translation>
    </message>
    <message>
        <source>代码页</source>
        <translation>Code page</translation>
    </message>
    <message>
        <source>选择一个目录</source>
        <translation>Choose a folder</translation>
    </message>
    <message>
        <source>  文件数量: </source>
        <translation>  Files: </translation>
    </message>
    <message>
        <source>未选择目标目录，将使用源目录！</source>
        <translation>No target folder chosen; the source folder will be used!</translation>
    </message>
</context>
<context>
    <name>frx::ui::MainWindow</name>
    <message>
        <source>错误: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>警告: %1</source>
        <translation>Warning: %1</translation>
    </message>
    <message>
        <source>转换格式</source>
        <translation>Convert</translation>
    </message>
    <message>
        <source>FR2文件路径</source>
        <translation>FR2 file path</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>详情</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>转换</source>
        <translation>Convert</translation>
    </message>
    <message>
        <source>代码页</source>
        <translation>Code page</translation>
    </message>
    <message>
        <source>批量转换</source>
        <translation>Batch conversion</translation>
    </message>
    <message>
        <source>设计报表</source>
        <translation>Open a template</translation>
    </message>
    <message>
        <source>文件路径</source>
        <translation>File path</translation>
    </message>
    <message>
        <source>设计FR2(*.frf)</source>
        <translation>FR2 window (*.frf)</translation>
    </message>
    <message>
        <source>设计FR3(*.fr3)</source>
        <translation>FR3 window (*.fr3)</translation>
    </message>
    <message>
        <source>1. 转换格式功能会保存文件到相同目录，
后缀
名从frf变为fr3

2. frf文件（FR2的报表文件）可以
同时使用 FR2和FR3，4，
5来设计

3. FR2和FR3的报表格式有
不同之处

报表中的函数
比如  [SUM([cdsWorkerSale.&quot;F_MONEY&quot;])]
需要改为  [SUM
(&lt;cdsWorkerSale.&quot;F_MONEY&quot;&gt;)]

即表示字段的相关需要改为尖括号，外层
的不变
 
4.目前已处理SUM函数

5.本程序支持拖放文件</source>
        <translation>1. Converting saves the file in the same folder,
with the extension
changed from frf to fr3

2. An frf file (an FR2 report file) can
be designed with FR2 as well as
FR3, 4 and 5

3. The FR2 and FR3 report formats
differ

Functions in a report
such as  [SUM([cdsWorkerSale.&quot;F_MONEY&quot;])]
must become  [SUM
(&lt;cdsWorkerSale.&quot;F_MONEY&quot;&gt;)]

that is, field references take angle brackets;
the outer ones stay
 
4. SUM is handled so far

5. Files can be dropped onto this window</translation>
    </message>
    <message>
        <source>选择一个报表文件</source>
        <translation>Choose a report file</translation>
    </message>
    <message>
        <source>FR2报表(*.frf)|*.frf|所有文件(*.*)|*.*</source>
        <translation>FR2 reports (*.frf)|*.frf|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>转换记录</source>
        <translation>Conversion log</translation>
    </message>
    <message>
        <source>FR2报表(*.frf)|*.frf|FR3报表(*.fr3)|*.fr3|所有文件(*.*)|*.*</source>
        <translation>FR2 reports (*.frf)|*.frf|FR3 reports (*.fr3)|*.fr3|All files (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>详情</source>
        <translation>Details</translation>
    </message>
</context>
<context>
    <name>frx::ui::CodePageBox</name>
    <message>
        <source>简体中文</source>
        <translation>Chinese Simpl.</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>Chinese Trad.</translation>
    </message>
    <message>
        <source>日文</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>韩文</source>
        <translation>Korean</translation>
    </message>
    <message>
        <source>中欧</source>
        <translation>Central Europe</translation>
    </message>
    <message>
        <source>西里尔文</source>
        <translation>Cyrillic</translation>
    </message>
    <message>
        <source>西欧</source>
        <translation>Western</translation>
    </message>
    <message>
        <source>希腊文</source>
        <translation>Greek</translation>
    </message>
    <message>
        <source>土耳其文</source>
        <translation>Turkish</translation>
    </message>
    <message>
        <source>希伯来文</source>
        <translation>Hebrew</translation>
    </message>
    <message>
        <source>阿拉伯文</source>
        <translation>Arabic</translation>
    </message>
    <message>
        <source>波罗的海文</source>
        <translation>Baltic</translation>
    </message>
    <message>
        <source>越南文</source>
        <translation>Vietnamese</translation>
    </message>
    <message>
        <source>泰文</source>
        <translation>Thai</translation>
    </message>
</context>
<context>
    <name>frx::ui::GeneralError</name>
    <message>
        <source>文件 &quot;%1&quot;: %2</source>
        <translation>File &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>frx::ui::Fr3Window</name>
    <message>
        <source>组件</source>
        <translation>Components</translation>
    </message>
    <message>
        <source>FR3 模板 - %1</source>
        <translation>FR3 template - %1</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>脚本</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>变量</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>数据集</source>
        <translation>Data sets</translation>
    </message>
    <message>
        <source>加载警告</source>
        <translation>Loading warnings</translation>
    </message>
    <message>
        <source>变量名不能为空</source>
        <translation>A variable needs a name</translation>
    </message>
    <message>
        <source>另存为…</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>FR3 模板 (*.fr3)</source>
        <translation>FR3 templates (*.fr3)</translation>
    </message>
</context>
<context>
    <name>frx::ui::Fr2Window</name>
    <message>
        <source>文本</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>带区</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>子报表</source>
        <translation>Sub-report</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>插件</source>
        <translation>Add-in</translation>
    </message>
    <message>
        <source>报表信息</source>
        <translation>Report information</translation>
    </message>
    <message>
        <source>结束标记</source>
        <translation>End marker</translation>
    </message>
    <message>
        <source>数据字典</source>
        <translation>Dictionary</translation>
    </message>
    <message>
        <source>页面</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>类型 %1</source>
        <translation>Type %1</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>skipped</translation>
    </message>
    <message>
        <source>错误: %1</source>
        <translation>error: %1</translation>
    </message>
    <message>
        <source>已读取</source>
        <translation>read</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>moved</translation>
    </message>
    <message>
        <source>改变大小</source>
        <translation>resized</translation>
    </message>
    <message>
        <source>改名</source>
        <translation>renamed</translation>
    </message>
    <message>
        <source>丢弃</source>
        <translation>dropped</translation>
    </message>
    <message>
        <source>无法读取</source>
        <translation>unreadable</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>FR2 模板 - %1</source>
        <translation>FR2 template - %1</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>类</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Bounds</translation>
    </message>
    <message>
        <source>转换结果</source>
        <translation>Conversion</translation>
    </message>
    <message>
        <source>第 %1 页</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>FR2 名称</source>
        <translation>FR2 name</translation>
    </message>
    <message>
        <source>FR3 名称</source>
        <translation>FR3 name</translation>
    </message>
    <message>
        <source>变化</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>FR2 位置</source>
        <translation>FR2 bounds</translation>
    </message>
    <message>
        <source>FR3 位置</source>
        <translation>FR3 bounds</translation>
    </message>
    <message>
        <source>对比</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>转换中止: %1</source>
        <translation>Conversion stopped: %1</translation>
    </message>
</context>
<context>
    <name>frx::ui::TemplateDialog</name>
    <message>
        <source>适合宽度</source>
        <translation>Fit width</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom out</translation>
    </message>
</context>
</TS>
