// Deferred references: registered while records are read, set once all exist.
#include <gtest/gtest.h>

#include "converter/ConvertState.h"
#include "fr3model/Bands.h"
#include "fr3model/DataBand.h"
#include "support/ConvertStateFixture.h"

namespace frx {
namespace {

template <class T>
T* NewNamed(TfrxComponent* parent, const std::string& name) {
    auto* c = &parent->template Add<T>();
    c->SetName(name);
    return c;
}

TEST(Fixups, SetFoundTargetsInOrderAndLeaveTheRestAlone) {
    test::ConvertStateFixture f;
    auto* data = NewNamed<TfrxMasterData>(f.page, "Data");
    auto* header = NewNamed<TfrxHeader>(f.page, "Head");
    auto* kept = NewNamed<TfrxChild>(f.page, "Kept");
    header->SetChild(kept);

    AddFixup(f.state, *data, "Child", "Early");
    AddFixup(f.state, *data, "Child", "later");  // the later item wins; names ignore case
    AddFixup(f.state, *header, "Child", "Missing");  // no such component: left as it was
    AddFixup(f.state, *f.page, "Child", "Later");  // pages have no such property: not registered
    EXPECT_EQ(f.state.Fixups().size(), 3u);

    // Targets created after the references, as records met later in the stream.
    NewNamed<TfrxChild>(f.page, "Early");
    auto* later = NewNamed<TfrxChild>(data, "Later");  // found below the page too
    ApplyFixups(f.state);

    EXPECT_EQ(data->Child(), later);
    EXPECT_EQ(header->Child(), kept);
    EXPECT_TRUE(f.state.Fixups().empty());
}

}  // namespace
}  // namespace frx
