#pragma once
// A fixture for record-reader tests: converts a built FR2 stream into `report`
// and looks at the objects created and at the record log.
#include <gtest/gtest.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "converter/Convert.h"
#include "converter/ConvertLog.h"
#include "fr3model/Page.h"
#include "fr3model/Report.h"
#include "support/Fr2Builder.h"
#include "support/TestApplication.h"

namespace frx::test {

class RecordReaderTest : public ::testing::Test {
protected:
    RecordReaderTest();

    // Converts the stream with `options` into `report`, after clearing `log`.
    void Convert(const Fr2Builder& b);

    // The objects of class T on a page, in creation order.
    template <class T = TfrxComponent>
    std::vector<T*> Objects(std::size_t page = 0) const {
        std::vector<T*> out;
        for (TfrxComponent* c : report.Pages(page)->Objects())
            if (auto* object = frxCast<T>(c)) out.push_back(object);
        return out;
    }

    // The only object of class Among on a page, which must be a T.
    template <class T, class Among = T>
    T& Only(std::size_t page = 0) const {
        const auto objects = Objects<Among>(page);
        if (objects.size() != 1) throw std::logic_error(std::to_string(objects.size()) + " objects of the class");
        T* object = frxCast<T>(objects.front());
        if (!object) throw std::logic_error("the object is not of the expected class");
        return *object;
    }

    // The object named `name`, which must be a T.
    template <class T>
    T& Find(std::string_view name) const {
        T* found = frxCast<T>(report.FindObject(name));
        if (!found)
            throw std::logic_error("no " + std::string(T::StaticClassInfo().Name()) + " named " + std::string(name));
        return *found;
    }

    // The log entries of a record type, in stream order.
    std::vector<const RecordLogEntry*> Entries(int type) const;
    // The index-th log entry of a record type.
    const RecordLogEntry& Entry(int type, std::size_t index = 0) const;
    // The first log entry of an add-in class; the reader's notes are there.
    const RecordLogEntry& EntryOf(std::string_view className) const;
    static bool HasNote(const RecordLogEntry& entry, std::string_view text);
    // The entry's notes, one a line.
    static std::string Notes(const RecordLogEntry& entry);

    // The attributes the FR3 writer writes for `obj`.
    std::string Attrs(const TfrxPersistent& obj) const;

    TfrxReport report;
    ConvertLogList log;
    TestApplication app;
    ConvertOptions options;  // logging into `log`, with `app` as the application
};

}  // namespace frx::test
