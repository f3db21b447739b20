#pragma once
// Converting one FR2 template file into an ".fr3" file, keeping what the
// conversion had to say about it.
#include <QString>
#include <QStringList>

namespace frx::ui {

struct TemplateConversion {
    QString Error;         // why it failed; empty when it succeeded
    QStringList Warnings;  // records recovered from, damaged content left out
    QString Log;           // every record and what became of it
    bool Succeeded() const { return Error.isEmpty(); }
};

// Reads `source` (throws FileError when it cannot be opened), converts it with
// the ANSI code page `codePage` and saves it to `target`. A failed conversion or
// save comes back in Error and leaves `target` as it was. Safe on any thread.
TemplateConversion ConvertTemplateFile(const QString& source, const QString& target, int codePage);

}  // namespace frx::ui
