#include "converter/RecordReaders.h"

#include <array>

#include "converter/Fr2Error.h"
#include "converter/Fr2Versions.h"
#include "converter/NewView.h"
#include "converter/ReaderState.h"
#include "fr3model/PictureView.h"
#include "platform/Graphic.h"

namespace frx {

namespace {


// FR2 graphic kinds 1 to 4; any other kind holds no image.
constexpr std::array kFR2GraphicKinds{TGraphicKind::Bitmap, TGraphicKind::Metafile, TGraphicKind::Icon,
                                      TGraphicKind::JPEGImage};

const char* KindName(TGraphicKind kind) {
    switch (kind) {
        case TGraphicKind::Bitmap: return "bitmap";
        case TGraphicKind::Metafile: return "metafile";
        case TGraphicKind::Icon: return "icon";
        case TGraphicKind::JPEGImage: return "JPEG image";
    }
    return "image";
}

// Reads the image data up to the end position and leaves the stream there.
// Returns why the image was not taken, empty when it was or when there is none.
std::string ReadImage(TfrxReaderState& state, TfrxPictureView& picture, int fr2Kind, std::int64_t end) {
    Fr2Stream& s = state.Stream;
    const auto start = static_cast<std::int64_t>(s.Position());
    if (end < start) {
        // Going back would read the record again; the data, if any, ends here.
        LogNote(state, "image end position " + std::to_string(end) + " lies before the image data at " +
                           std::to_string(start) + ": no image, reading goes on after the picture header");
        return {};
    }
    const auto length = static_cast<std::uint64_t>(end - start);
    if (const std::uint64_t left = s.Remaining(); length > left) {
        s.Seek(static_cast<std::uint64_t>(end));
        return "image data of " + std::to_string(length) + " bytes runs past the end of the stream, " +
               std::to_string(left) + " bytes left";
    }
    const std::string_view bytes = s.ReadBytes(length);
    if (fr2Kind < 1 || fr2Kind > static_cast<int>(kFR2GraphicKinds.size())) {
        if (length > 0)
            LogNote(state, "graphic kind " + std::to_string(fr2Kind) + " is no image kind: " +
                               std::to_string(length) + " image bytes skipped");
        return {};
    }
    const TGraphicKind kind = kFR2GraphicKinds[static_cast<std::size_t>(fr2Kind - 1)];
    if (length == 0) {
        LogNote(state, std::string(KindName(kind)) + " without image data: the picture is left empty");
        return {};
    }
    if (const std::string damage = FindGraphicDamage(kind, bytes); !damage.empty())
        return "unreadable " + std::string(KindName(kind)) + ": " + damage;
    picture.Picture().SetGraphic(kind, std::string(bytes));
    if (state.Entry()) {
        state.Entry()->HasPicture = true;
        state.Entry()->Picture = {kind, std::string(bytes)};
    }
    return {};
}

}  // namespace

void ReadPictureView(TfrxReaderState& state) {
    Fr2Stream& s = state.Stream;
    auto& picture = ReadNewView<TfrxPictureView>(state);
    const TFR2ViewRecord& v = state.View;

    const int kind = s.ReadByte();
    if (v.ObjectVersion() >= Fr2ObjectVersion::PictureBlobType) s.ReadByte();  // blob type: not used
    const std::int64_t end = s.ReadInt();
    const std::string rejected = ReadImage(state, picture, kind, end);

    // Each option takes the bit's value, so a clear bit overrides the FR3 default.
    picture.Stretched = (v.Flags & 1) != 0;
    picture.Center = (v.Flags & 2) != 0;
    picture.KeepAspectRatio = (v.Flags & 4) != 0;
    if (auto line = FirstMemoLine(state)) picture.DataField = std::move(*line);
    // Raised last: the picture keeps its options and data field without the image.
    if (!rejected.empty()) throw Fr2Error(rejected);
}

}  // namespace frx
