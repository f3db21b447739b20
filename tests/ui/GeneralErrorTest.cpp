// The application's general error message: errors that escape handlers are
// shown with the file they concern, and the program goes on.
#include <QEvent>
#include <QTest>
#include <stdexcept>

#include "GuiTest.h"
#include "RecordingDialogs.h"
#include "ui/GeneralError.h"

using namespace frx::ui;

namespace {

// Handling a QEvent::User event throws a FileError instead of returning, so the test can see what
// becomes of an exception that leaves Qt's event dispatch.
class ThrowingObject : public QObject {
public:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) throw FileError(QStringLiteral("/rep/a.frf"), QStringLiteral("Permission denied"));
        return QObject::event(event);
    }
};

}  // namespace

class GeneralErrorTest : public QObject {
    Q_OBJECT
private slots:
    // A FileError names its own file even when the handler concerns another file; any other error
    // takes the handler's file; with an empty handler file only the reason is shown.
    void namesTheFileAndTheReason_data() {
        QTest::addColumn<bool>("fileError");
        QTest::addColumn<QString>("handlerFile");
        QTest::addColumn<QString>("text");
        QTest::newRow("file error") << true << "/other.frf" << "文件 \"/rep/a.frf\": gone";
        QTest::newRow("other error in a handler for a file") << false << "/rep/b.frf" << "文件 \"/rep/b.frf\": broken";
        QTest::newRow("other error") << false << "" << "broken";
    }
    void namesTheFileAndTheReason() {
        QFETCH(bool, fileError);
        QFETCH(QString, handlerFile);
        QFETCH(QString, text);
        frx::test::RecordingDialogs dialogs;
        // Whatever the callable throws must end as exactly one recorded error text and not reach
        // the test.
        RunHandler(nullptr, handlerFile, [&] {
            if (fileError) throw FileError(QStringLiteral("/rep/a.frf"), QStringLiteral("gone"));
            throw std::runtime_error("broken");
        });
        QCOMPARE(dialogs.Errors, QStringList(text));
    }

    void catchesWhatEscapesAnEventHandler() {
        frx::test::RecordingDialogs dialogs;
        ThrowingObject object;
        QEvent event(QEvent::User);
        // The event counts as not handled, and the test goes on running after the exception.
        QCOMPARE(QCoreApplication::sendEvent(&object, &event), false);
        QCOMPARE(dialogs.Errors, QStringList(QStringLiteral("文件 \"/rep/a.frf\": Permission denied")));
    }
};

FRX_GUI_TEST(GeneralErrorTest);
#include "GeneralErrorTest.moc"
