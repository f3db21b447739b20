#pragma once
// What a conversion did, record by record, for users who must see what a
// migration skipped or mended. Nothing is built when nobody listens.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Graphic.h"

namespace frx {

struct PageLogFields {
    int PaperSize = 0;
    double PaperWidth = 0, PaperHeight = 0;  // millimetres
    double Margins[4] = {0, 0, 0, 0};        // left, top, right, bottom, millimetres
    bool Landscape = false;
    bool Dialog = false;
};

struct ViewLogFields {
    std::string Name;
    std::int32_t Left = 0, Top = 0, Width = 0, Height = 0;  // FR2 pixels
    int Flags = 0;
    int FrameTyp = 0;  // the band type for bands
    double FrameWidth = 0;
    std::int32_t FrameColor = 0;
    int FrameStyle = 0;
    std::int32_t FillColor = 0;
    std::vector<std::string> Text;    // decoded with the conversion's ANSI code page
    std::vector<std::string> Script;
};

// A text record's font and alignment, for drawing the FR2 template as it was.
struct FontLogFields {
    std::string Name;
    int Size = 0;             // points
    int Style = 0;            // TFontStyle bits
    std::int32_t Color = 0;
    int Charset = 0;
    int Alignment = 0;        // FR2 bits: 0-1 horizontal, 2 vertical text, 3 centred, 4 bottom
};

// The image a picture record holds, when it could be read.
struct PictureLogFields {
    TGraphicKind Kind = TGraphicKind::Bitmap;
    std::string Bytes;
};

struct RecordLogEntry {
    enum class Outcome { Read, Created, Skipped, Error };

    std::uint64_t Offset = 0;   // of the record-type byte
    int Number = 0;             // counted from 1 in stream order
    int Type = 0;
    std::string ClassName;      // add-in records
    int PageIndex = -1;         // object records
    bool HasView = false;
    ViewLogFields View;
    bool HasPage = false;
    PageLogFields Page;
    bool HasFont = false;
    FontLogFields Font;
    bool HasPicture = false;
    PictureLogFields Picture;
    Outcome Result = Outcome::Read;
    std::vector<std::string> Created;  // "TfrxMemoView Memo1"
    std::string Error;                 // the error the record loop recovered from
    bool EndedConversion = false;      // an error inside this record stopped the conversion
    std::vector<std::string> Notes;    // renames and other mends
    std::vector<std::string> Warnings; // damaged content left out of the result
};

class ConvertLog {
public:
    virtual ~ConvertLog() = default;
    virtual void Record(const RecordLogEntry& entry) = 0;
    // Whether the entries it records need their notes; when not, none are kept
    // (a generated template may give one per object).
    virtual bool KeepsNotes() const { return true; }
};

// Keeps every entry.
class ConvertLogList : public ConvertLog {
public:
    void Record(const RecordLogEntry& entry) override { Entries.push_back(entry); }
    std::vector<RecordLogEntry> Entries;
};

}  // namespace frx
