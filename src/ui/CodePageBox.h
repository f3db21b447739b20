#pragma once
// The chooser of the code page that FR2 templates' text is decoded with. The
// choice is the user's, kept in the application's settings across runs.
#include <QComboBox>

namespace frx::ui {

class CodePageBox : public QComboBox {
    Q_OBJECT
public:
    explicit CodePageBox(QWidget* parent);
    int CodePage() const;
    void SetCodePage(int codePage);
    // Shows the remembered choice again (another window may have changed it).
    void Reload();
};

// The remembered choice, or the locale's code page when there is none.
int ChosenCodePage();

}  // namespace frx::ui
