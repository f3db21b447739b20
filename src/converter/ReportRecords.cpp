#include "converter/ReportRecords.h"

#include <cmath>
#include <memory>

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

// Each column gets a position of its own; no page holds more columns than this,
// so a larger count comes from a damaged record.
constexpr std::int32_t kMaxPageColumns = 1000;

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
    reportPage->SetPaperSize(hasScript ? s.ReadInt() : marker);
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

    if (state.Version() < Fr2Version::CountedText) s.Skip(6);
    const int bin = state.Version() >= Fr2Version::RecordPositions ? s.ReadInt() : -1;
    reportPage->Bin = bin;
    reportPage->BinOtherPages = bin;
    reportPage->PrintOnPreviousPage = s.ReadWord() != 0;
    s.ReadWord();  // UseMargins: not used
    const std::int32_t columns = s.ReadInt();
    if (columns > kMaxPageColumns)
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
        Adopt(std::move(dialogPage), &state.Report);
    else
        Adopt(std::move(reportPage), &state.Report);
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
    auto readText = [&s](std::string& target) {
        const std::uint16_t n = s.ReadWord();
        if (n > 0) target = s.Ansi().Decode(s.ReadBytes(n));
    };
    std::string description;
    readText(description);
    if (!description.empty()) options.Description.SetText(description);
    readText(options.Name);
    readText(options.Author);
    readText(options.VersionMajor);
    readText(options.VersionMinor);
    readText(options.VersionRelease);
    readText(options.VersionBuild);
    std::string password;
    readText(password);
    if (!password.empty()) options.Password = HexToString(password);
    s.ReadByte();  // generator version
    s.ReadByte();  // password-protected flag
    options.CreateDate = s.ReadDouble();
    options.LastChange = s.ReadDouble();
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
