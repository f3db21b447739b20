#include "converter/ReportRecords.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>

#include "converter/Fr2Error.h"
#include "converter/Fr2Versions.h"
#include "converter/ObjectScript.h"
#include "converter/ReaderState.h"
#include "converter/RecordReaders.h"
#include "fr3model/Page.h"
#include "fr3model/Report.h"
#include "platform/FloatText.h"
#include "platform/TextUtil.h"

namespace frx {

namespace {

// FR2 margins are units of 5/18 mm; truncated toward zero.
double MarginToMm(std::int32_t value) { return static_cast<double>(static_cast<std::int64_t>(value) * 5 / 18); }

TFormBorderStyle BorderStyleFromFR2(int value) {
    if (value == 0) return TFormBorderStyle::bsDialog;
    if (value == 1) return TFormBorderStyle::bsSizeable;
    return static_cast<TFormBorderStyle>(value);
}

void LayOutColumns(TfrxReportPage& page, int count, std::int32_t gap) {
    page.SetColumns(count);
    if (gap == 0) return;
    const double gapMm = std::nearbyint(gap / 18.0 * 5);
    page.ColumnPositions.Clear();
    if (count <= 0) return;
    const double step = (page.PaperWidth() - page.LeftMargin - page.RightMargin + gapMm) / count;
    page.ColumnWidth = step - gapMm;
    for (int i = 0; i < count; ++i) page.ColumnPositions.Add(FloatToText(i * step));
}

// Names of the texts and dates of the report information, for the log.
constexpr const char* kReportInfoTexts[8] = {"comment",       "name",          "author",
                                             "major version", "minor version", "release",
                                             "build",         "password"};
constexpr const char* kReportInfoDates[2] = {"creation date", "last change"};

// Below U+0020 only TAB, CR and LF belong in a text; UTF-8 keeps these as single bytes.
bool HasControlCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\r' && c != '\n';
    });
}

// Whole days 0 and 2958465 are 30 Dec 1899 and 31 Dec 9999; any time of that last day is still a date.
bool IsValidDate(double value) { return std::isfinite(value) && value >= 0 && value < 2958466; }

// The explicit size makes every page custom; a size that is the coded paper keeps
// its code, which printers use to pick tray and duplex.
void KeepPaperSizeCode(TfrxReaderState& state, TfrxReportPage& page, std::int32_t paperSize, std::int32_t width,
                       std::int32_t height) {
    PaperDimensions paper{};
    if (paperSize >= 256 || !LookupPaperSize(paperSize, paper)) return;
    std::int64_t paperWidth = std::lround(paper.Width * 10), paperHeight = std::lround(paper.Height * 10);
    if (page.Orientation() == TPrinterOrientation::poLandscape) std::swap(paperWidth, paperHeight);
    constexpr std::int64_t kTolerance = 10;  // tenths of a millimetre
    if (std::abs(paperWidth - width) > kTolerance || std::abs(paperHeight - height) > kTolerance) return;
    page.SetPaperSize(paperSize);
    if (paperWidth != width || paperHeight != height)
        LogNote(state, "paper size " + std::to_string(paperSize) + " kept: " + FloatToText(width / 10.0) + " x " +
                           FloatToText(height / 10.0) + " mm stored, " + FloatToText(page.PaperWidth()) + " x " +
                           FloatToText(page.PaperHeight()) + " mm taken");
}

}  // namespace

void ReadStreamHeader(TfrxReaderState& state) {
    Fr2Stream& s = state.Stream;
    const bool printToDefault = s.ReadWord() != 0;
    state.Report.EngineOptions.DoublePass = s.ReadWord() != 0;
    std::string printer = s.ReadFRString();
    if (printToDefault || printer == "\x01") printer = "Default";
    state.Report.PrintOptions.Printer = std::move(printer);
}

void ReadPage(TfrxReaderState& state) {
    Fr2Stream& s = state.Stream;
    auto reportPage = std::make_unique<TfrxReportPage>(nullptr);
    auto dialogPage = std::make_unique<TfrxDialogPage>(nullptr);

    const std::int32_t marker = s.ReadInt();
    const bool hasScript = marker == -1;
    const std::int32_t paperSize = hasScript ? s.ReadInt() : marker;
    reportPage->SetPaperSize(paperSize);
    const std::int32_t width = s.ReadInt();
    const std::int32_t height = s.ReadInt();
    double margins[4];
    for (double& m : margins) m = MarginToMm(s.ReadInt());
    if (margins[0] == 0 && margins[1] == 0 && margins[2] == 0 && margins[3] == 0) {
        const auto& p = state.Options.PrinterMargins;
        margins[0] = std::nearbyint(p.Left);
        margins[1] = std::nearbyint(p.Top);
        margins[2] = std::nearbyint(p.Right);
        margins[3] = std::nearbyint(p.Bottom);
    }
    reportPage->LeftMargin = margins[0];
    reportPage->TopMargin = margins[1];
    reportPage->RightMargin = margins[2];
    reportPage->BottomMargin = margins[3];
    reportPage->SetOrientation(s.ReadByte() == 1 ? TPrinterOrientation::poLandscape : TPrinterOrientation::poPortrait);
    reportPage->SetPaperWidth(width / 10.0);
    reportPage->SetPaperHeight(height / 10.0);
    KeepPaperSizeCode(state, *reportPage, paperSize, width, height);

    if (state.Version() < Fr2Version::CountedText) s.Skip(6);
    const int bin = state.Version() >= Fr2Version::RecordPositions ? s.ReadInt() : -1;
    reportPage->Bin = bin;
    reportPage->BinOtherPages = bin;
    reportPage->PrintOnPreviousPage = s.ReadWord() != 0;
    s.ReadWord();  // UseMargins: not used
    const std::int32_t columns = s.ReadInt();
    if (columns > TfrxReportPage::kMaxColumns)
        throw Fr2Error("damaged page record: " + std::to_string(columns) + " columns");
    LayOutColumns(*reportPage, columns, s.ReadInt());

    bool isDialog = false;
    std::string name;
    state.View.Script.Clear();
    if (state.Version() >= Fr2Version::RecordPositions) {
        isDialog = s.ReadByte() != 0;
        name = s.ReadCountedString();
        dialogPage->BorderStyle = BorderStyleFromFR2(s.ReadByte());
        dialogPage->Caption = s.ReadCountedString();
        dialogPage->Color = s.ReadInt();
        const std::int32_t left = s.ReadInt(), top = s.ReadInt(), w = s.ReadInt(), h = s.ReadInt();
        dialogPage->SetBounds(left, top, w, h);
        dialogPage->Position = s.ReadByte() == 0 ? TPosition::poDesigned : TPosition::poScreenCenter;
        if (hasScript) s.ReadFRMemo(state.View.Script);
    }

    if (state.Entry()) {
        PageLogFields& f = state.Entry()->Page;
        state.Entry()->HasPage = true;
        f.PaperSize = reportPage->PaperSize();
        f.PaperWidth = reportPage->PaperWidth();
        f.PaperHeight = reportPage->PaperHeight();
        f.Margins[0] = reportPage->LeftMargin;
        f.Margins[1] = reportPage->TopMargin;
        f.Margins[2] = reportPage->RightMargin;
        f.Margins[3] = reportPage->BottomMargin;
        f.Landscape = reportPage->Orientation() == TPrinterOrientation::poLandscape;
        f.Dialog = isDialog;
    }

    TfrxPage* kept = isDialog ? static_cast<TfrxPage*>(dialogPage.get()) : reportPage.get();
    if (isDialog)
        state.Report.Adopt(std::move(dialogPage));
    else
        state.Report.Adopt(std::move(reportPage));
    // Named once attached, so that a name another page has is noticed; FR2 page
    // names need not be identifiers.
    if (name.empty())
        kept->CreateUniqueName();
    else
        ApplyFR2Name(state, *kept, name);
    LogCreated(state, *kept);
    WriteObjectScript(state, *kept, isDialog ? kOnShowHead : kOnBeforePrintHead);
}

void ReadReportInfo(TfrxReaderState& state) {
    Fr2Stream& s = state.Stream;
    TfrxReportOptions& options = state.Report.ReportOptions;
    // Each text: a 2-byte count and that many ANSI bytes; 0 leaves the value as it is.
    auto readText = [&s]() -> std::optional<std::string> {
        const std::uint16_t n = s.ReadWord();
        if (n == 0) return std::nullopt;
        return s.Ansi().Decode(s.ReadBytes(n));
    };
    std::optional<std::string> texts[8];  // description, name, author, four version parts, password
    for (auto& text : texts) text = readText();
    if (texts[7]) texts[7] = HexToString(*texts[7]);
    s.ReadByte();  // generator version
    s.ReadByte();  // password-protected flag
    const double dates[2] = {s.ReadDouble(), s.ReadDouble()};

    // Some saves left process memory in these texts. Such a record is junk as a
    // whole: its password, printable or not, was never set by anybody.
    const auto junk = std::find_if(std::begin(texts), std::end(texts),
                                   [](const auto& text) { return text && HasControlCharacter(*text); });
    if (junk != std::end(texts)) {
        LogWarning(state, std::string("report information not taken: its ") + kReportInfoTexts[junk - texts] +
                              " holds control characters");
    } else {
        if (texts[0]) options.Description.SetText(*texts[0]);
        std::string* targets[7] = {&options.Name,         &options.Author,         &options.VersionMajor,
                                   &options.VersionMinor, &options.VersionRelease, &options.VersionBuild,
                                   &options.Password};
        for (int i = 0; i < 7; ++i)
            if (texts[i + 1]) *targets[i] = std::move(*texts[i + 1]);
    }
    TDateTime* dateTargets[2] = {&options.CreateDate, &options.LastChange};
    for (int i = 0; i < 2; ++i) {
        if (IsValidDate(dates[i]))
            *dateTargets[i] = dates[i];
        else
            LogWarning(state, std::string(kReportInfoDates[i]) + " " + FloatToText(dates[i]) +
                                  " is no date from 30 Dec 1899 to 31 Dec 9999: not taken");
    }
}

std::string HexToString(std::string_view hex) {
    auto digit = [](char16_t c) {
        const int u = c;
        if (u >= '0' && u <= '9') return u - '0';
        return (u >= 'a' && u <= 'z' ? u - 32 : u) - 55;
    };
    // Digits are counted in characters, so a stray non-ASCII character in a
    // damaged text takes one place, not one per byte of its UTF-8 form. Each
    // pair gives one character code from 0 to 255.
    const std::u16string digits = Utf8ToUtf16(hex);
    std::string out;
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
        AppendUtf8(out, static_cast<char32_t>(((digit(digits[i]) * 16) | digit(digits[i + 1])) & 0xFF));
    return out;
}

}  // namespace frx
