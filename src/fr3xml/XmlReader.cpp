/*
 * Reads an FR3 document into an element tree in one forward pass. It strips an optional UTF-8 byte
 * order mark, requires the "<?xml" header first, and uses the header's attributes to decide
 * whether attribute bytes need decoding from ANSI. A stack of open items tracks nesting: each
 * start tag becomes a child of the innermost open item, and each end tag pops back to the matching
 * item. Text between tags is passed over, comments and "<?"/"<!" tags are skipped, and elements
 * beyond kMaxXmlDepth are counted rather than kept.
 */
#include "fr3xml/XmlReader.h"

#include <optional>
#include <vector>

#include "fr3xml/XmlEscape.h"
#include "platform/CodePage.h"
#include "platform/TextUtil.h"

namespace frx {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The end of a tag: the first '>' outside quotes, from `pos`; npos when none.
std::size_t TagEnd(std::string_view s, std::size_t pos) {
    char quote = 0;
    for (; pos < s.size(); ++pos) {
        const char c = s[pos];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return pos;
        }
    }
    return std::string_view::npos;
}

struct Tag {
    std::string_view Name;
    std::string_view Text;  // attribute text, leading blank kept
    bool Empty = false;     // ends with "/>"
};

// For `Memo Name="A" /` this gives Empty true, Name "Memo" and Text ` Name="A"`: the trailing
// blank is trimmed and the leading one kept.
Tag SplitTag(std::string_view inner) {
    Tag tag;
    if (!inner.empty() && inner.back() == '/') {
        tag.Empty = true;
        inner.remove_suffix(1);
    }
    std::size_t n = 0;
    while (n < inner.size() && !IsSpace(inner[n])) ++n;
    tag.Name = inner.substr(0, n);
    tag.Text = inner.substr(n);
    while (!tag.Text.empty() && IsSpace(tag.Text.back())) tag.Text.remove_suffix(1);
    return tag;
}

// The unescaped value of a header attribute, or none.
std::optional<std::string> HeaderAttribute(std::string_view text, std::string_view name) {
    std::size_t pos = 0;
    while ((pos = text.find(name, pos)) != std::string_view::npos) {
        // A match counts only at the start or after a blank, so "version" is not found inside a
        // longer attribute name. For ` version="1.0" encoding="utf-8"` the name sits at 1, '=' at
        // 8 and the quotes at 9 and 13, which yields "1.0".
        const bool starts = pos == 0 || IsSpace(text[pos - 1]);
        std::size_t at = pos + name.size();
        while (at < text.size() && IsSpace(text[at])) ++at;
        if (starts && at < text.size() && text[at] == '=') {
            ++at;
            while (at < text.size() && IsSpace(text[at])) ++at;
            if (at < text.size() && (text[at] == '"' || text[at] == '\'')) {
                const std::size_t close = text.find(text[at], at + 1);
                if (close != std::string_view::npos) return frxUnescapeXML(text.substr(at + 1, close - at - 1));
            }
            // An unquoted or unterminated value still counts as present, with an empty value.
            return std::string();
        }
        pos += name.size();
    }
    return std::nullopt;
}

}  // namespace

std::string TooDeepProblem(const XmlReadResult& result) {
    // For example, 3 dropped elements give "3 elements nested deeper than 1000 levels dropped".
    if (result.DroppedTooDeep == 0) return {};
    return std::to_string(result.DroppedTooDeep) + " elements nested deeper than " + std::to_string(kMaxXmlDepth) +
           " levels dropped";
}

XmlReadResult ReadXmlDocument(std::string_view bytes, TfrxXMLDocument& doc, int ansiCodePage) {
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    std::size_t pos = 0;
    while (pos < bytes.size() && IsSpace(bytes[pos])) ++pos;
    // The first item is the header: "<?xml ...?>".
    if (!bytes.substr(pos).starts_with("<?xml")) throw TfrxInvalidXMLException();
    const std::size_t headerEnd = bytes.find("?>", pos);
    if (headerEnd == std::string_view::npos) throw TfrxInvalidXMLException();
    // The header text is what lies between the five bytes of "<?xml" and "?>".
    const std::string_view header = bytes.substr(pos + 5, headerEnd - pos - 5);
    XmlReadResult result;
    result.OldVersion = HeaderAttribute(header, "version") == std::optional<std::string>("1.0") &&
                        !HeaderAttribute(header, "standalone");
    std::optional<CodePageDecoder> ansi;
    if (result.OldVersion) ansi.emplace(ansiCodePage);
    pos = headerEnd + 2;

    // The document is emptied first, so a reused document keeps no children, name or attributes
    // from an earlier read.
    doc.Clear();
    doc.Root().Name.clear();
    doc.Root().Text.clear();
    bool rootSeen = false;
    std::vector<TfrxXMLItem*> open;  // the elements not yet closed, innermost last
    std::size_t skipping = 0;        // open elements below the depth limit
    while (pos < bytes.size()) {
        const std::size_t lt = bytes.find('<', pos);
        if (lt == std::string_view::npos) break;
        const std::string_view rest = bytes.substr(lt);
        if (rest.starts_with("<!--")) {
            const std::size_t end = bytes.find("-->", lt + 4);
            // An unterminated comment runs to the end of the bytes.
            pos = end == std::string_view::npos ? bytes.size() : end + 3;
            continue;
        }
        const std::size_t gt = TagEnd(bytes, lt + 1);
        if (gt == std::string_view::npos) break;  // a tag cut short ends the document
        const std::string_view inner = bytes.substr(lt + 1, gt - lt - 1);
        pos = gt + 1;
        if (inner.starts_with('?') || inner.starts_with('!')) continue;
        // While a dropped element is being skipped, every end tag closes one skipped level
        // whatever its name, and each nested start tag is counted as dropped too.
        if (skipping > 0) {
            if (inner.starts_with('/')) {
                --skipping;
            } else if (!SplitTag(inner).Name.empty()) {
                ++result.DroppedTooDeep;
                if (!SplitTag(inner).Empty) ++skipping;
            }
            continue;
        }
        if (inner.starts_with('/')) {
            // Closes the innermost open element of that name, and any left open inside it.
            const std::string_view name = SplitTag(inner.substr(1)).Name;
            // A name matching no open element leaves the stack unchanged, so stray end tags are
            // ignored.
            for (std::size_t i = open.size(); i-- > 0;) {
                if (SameTextAscii(open[i]->Name, name)) {
                    open.resize(i);
                    break;
                }
            }
            continue;
        }
        const Tag tag = SplitTag(inner);
        if (tag.Name.empty()) continue;
        TfrxXMLItem* item;
        if (!rootSeen) {
            item = &doc.Root();
            rootSeen = true;
        } else if (open.empty()) {
            continue;  // a second top-level element is not part of the document
        } else if (open.size() >= kMaxXmlDepth) {
            ++result.DroppedTooDeep;
            if (!tag.Empty) skipping = 1;
            continue;
        } else {
            item = &open.back()->Add();
        }
        item->Name = std::string(tag.Name);
        item->Text = ansi ? ansi->Decode(tag.Text) : std::string(tag.Text);
        // Empty elements are never pushed, so the next tag becomes their sibling.
        if (!tag.Empty) open.push_back(item);
    }
    // Bytes with a header but no element at all are rejected, while elements left unclosed simply
    // end with the input.
    if (!rootSeen) throw TfrxInvalidXMLException();
    return result;
}

}  // namespace frx
