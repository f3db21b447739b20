#pragma once
// OLE objects embedded in the template.
#include <string>

#include "fr3model/View.h"
#include "platform/OleContainer.h"

namespace frx {

enum class TfrxSizeMode { fsmClip, fsmScale };

class TfrxOLEView : public TfrxView {
    FRX_CLASS_INFO
public:
    // With an empty container and the unpublished font "Tahoma" size 8.
    explicit TfrxOLEView(TfrxComponent* owner);

    int Cursor = 0;
    TfrxSizeMode SizeMode = TfrxSizeMode::fsmClip;

    bool Stretched() const { return FStretched; }
    // False gives a held object the view's size as its extent.
    void SetStretched(bool value);

    TOleContainer& OleContainer() { return FContainer; }
    const TOleContainer& OleContainer() const { return FContainer; }

    // The container's saved object; loading bytes that are no saved object throws
    // std::invalid_argument and leaves the container as it was.
    std::string OleData() const { return FContainer.SaveToBytes(); }
    void SetOleData(const std::string& bytes);
    bool HasOleObject() const { return FContainer.HasObject(); }

private:
    bool FStretched = false;
    TOleContainer FContainer;
};

}  // namespace frx
