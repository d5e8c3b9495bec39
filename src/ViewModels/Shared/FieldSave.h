#pragma once
// What a save that nothing kept puts back. A record is one object however many pages show it, and a page may save
// it again while an earlier save of it still runs; the saves of one record reach the store one after another, in
// the order they were made. A save that nothing kept puts back, in each field it wrote, the value last kept for
// that field: the one the oldest save of it still running started from, or the value of a save kept since. Never
// another save's value that nothing kept: the record would show it, and the next kept save of any of its fields
// would store it and send it, since a record is written whole.
//
// So the fields that saves still running wrote are followed for each record, with the value last kept for each,
// until no save of that field runs any more. A save that finds a later save's value in a field leaves it: that one
// stays shown, and takes the field back in its turn should it fail too. Pages and their saves live on the UI
// thread, and so does this.
#include "Models/OwnValues.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace Vontarel::ViewModels {

/// One save of a record, followed from the moment it wrote its values until it ends.
template <Models::IsRecord Record>
class FieldSave
{
public:
    /// Follows a save of `record`, which held `before` until the save wrote what it holds now.
    FieldSave(std::shared_ptr<Record> record, const Record& before)
        : _record(std::move(record))
        , _wrote(*_record)
        , _fields(Models::OwnValueCount<Record>(), false)
    {
        Followed& followed = Ledger()[_record.get()];
        if (followed.Running.empty())
            followed.Running.assign(_fields.size(), 0);
        Models::ForEachOwnValue<Record>([&](std::size_t index, auto member) {
            if (Models::SameValue(before.*member, _wrote.*member))
                return;
            _fields[index] = true;
            if (followed.Running[index]++ == 0)
                followed.Kept.*member = before.*member;
        });
    }
    FieldSave(FieldSave&&) noexcept = default;
    FieldSave& operator=(FieldSave&&) = delete;
    FieldSave(const FieldSave&) = delete;
    FieldSave& operator=(const FieldSave&) = delete;
    ~FieldSave()
    {
        End([](auto, const auto&) {});
    }

    /// The save was kept, by the server or on the device: what it wrote is the last kept value of its fields.
    void Kept()
    {
        End([this](auto member, Record& kept) { kept.*member = _wrote.*member; });
    }

    /// Nothing kept the save: each field it wrote that still holds its value takes the value last kept.
    void PutBack()
    {
        End([this](auto member, const Record& kept) {
            if (Models::SameValue((*_record).*member, _wrote.*member))
                (*_record).*member = kept.*member;
        });
    }

private:
    /// The fields of one record that saves still running wrote.
    struct Followed
    {
        Record Kept;              ///< the value last kept of each field followed
        std::vector<int> Running; ///< for each own value, how many saves that wrote it still run
    };

    /// The records with saves still running, by their address: a running save holds its record, which lives on.
    static std::map<const Record*, Followed>& Ledger()
    {
        static std::map<const Record*, Followed> ledger;
        return ledger;
    }

    template <typename Apply>
    void End(Apply apply)
    {
        if (!_record)
            return;
        const auto found = Ledger().find(_record.get());
        Followed& followed = found->second;
        Models::ForEachOwnValue<Record>([&](std::size_t index, auto member) {
            if (!_fields[index])
                return;
            apply(member, followed.Kept);
            --followed.Running[index];
        });
        if (std::ranges::all_of(followed.Running, [](int running) { return running == 0; }))
            Ledger().erase(found);
        _record.reset();
    }

    std::shared_ptr<Record> _record;
    Record _wrote;
    std::vector<bool> _fields; ///< for each own value, whether this save wrote it
};

} // namespace Vontarel::ViewModels
