// The real dialogs behind the windows: the batch window's closing message and its "详情".
#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "GuiTest.h"
#include "ui/UserDialogs.h"

class RealDialogsTest : public QObject {
    Q_OBJECT
private slots:
    // MessageWithDetails runs a modal loop, and the zero-delay timer fires inside that loop to
    // inspect the box. The inner timer is queued before the click, because the click opens the
    // details dialog modally and does not return until that dialog closes.
    void detailsButtonShowsTheReasons() {
        QString shownText, detailsText;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            shownText = box->text();
            QPushButton* details = nullptr;
            for (QAbstractButton* button : box->buttons())
                if (button->text() == QStringLiteral("详情")) details = qobject_cast<QPushButton*>(button);
            QVERIFY(details);
            QTimer::singleShot(0, this, [&] {
                QWidget* dialog = QApplication::activeModalWidget();
                // The active modal widget must now be a window other than the message box, namely
                // the details dialog.
                QVERIFY(dialog && !qobject_cast<QMessageBox*>(dialog));
                // The reasons are read from the dialog's plain text editor, then the dialog is
                // closed so the click returns.
                detailsText = dialog->findChild<QPlainTextEdit*>()->toPlainText();
                dialog->close();
            });
            details->click();
        });
        frx::ui::Dialogs().MessageWithDetails(nullptr, QStringLiteral("/s/b.frf\n"), QStringLiteral("/s/b.frf: cut short"));
        QCOMPARE(shownText, QStringLiteral("/s/b.frf\n"));
        QCOMPARE(detailsText, QStringLiteral("/s/b.frf: cut short"));
    }

    // With empty details, the box must offer a single button and no "详情" button. accept() ends its
    // modal loop, so MessageWithDetails returns.
    void noDetailsButtonWithoutFailures() {
        int buttons = -1;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            buttons = int(box->buttons().size());
            box->accept();
        });
        frx::ui::Dialogs().MessageWithDetails(nullptr, QString(), QString());
        QCOMPARE(buttons, 1);
    }
};

FRX_GUI_TEST(RealDialogsTest);
#include "RealDialogsTest.moc"
