// The demo with texts that strain a layout: a name 300 letters long with no space to break at, empty names,
// Greek, Cyrillic, Chinese and Arabic, and letters stacked with combining marks. Records keep their ids, kinds and
// links, so a screen shows the same rows as in the demo, only harder to lay out.

#include "Seed.h"

#include <QJsonArray>

namespace Vontarel::DevServer::Seed {

namespace {

// Whole copies of the word are joined until the text has at least 300 characters, then the last
// copy is cut. "HarbourPointOfficeFitOut" has 24 letters, so 13 copies make 312 and the thirteenth
// ends after "HarbourPoint". The word must not be empty, or the loop would never end.
QString Unbroken(const QString& word)
{
    QString text;
    while (text.size() < 300)
        text += word;
    return text.left(300);
}

/// One text to replace: the record of that kind whose member holds `was` has it hold `becomes`.
struct Replacement
{
    Kind Of;
    const char* Member;
    // Compared whole and with regard to case. A text that no record holds changes nothing and
    // raises no error, so an edit to the demo's wording has to be repeated here.
    QString Was;
    QString Becomes;
};

} // namespace

// Works only on rows that the builder already holds, so the demo's records must be added before
// this call. Choices are added to the projects first, then the table of replacements is applied.
// Both go through Builder::Set by id, and no record is added or removed here.
void MakeTextsHard(Builder& builder)
{
    const QString greek = QStringLiteral("Ψύκτης νερού — κύκλωμα Α");
    const QString mixed = QStringLiteral("Холодильная машина 冷水机组 مبرد المياه");
    const QString stacked = QStringLiteral("Z\u0351\u0346\u0334a\u0308\u0301\u0323l\u0310\u0327g\u0303\u0331o\u0352 "
                                           "t\u0301\u0323e\u0300\u0330s\u0306\u0325t");
    // Applied from top to bottom, each entry seeing what the earlier ones wrote, so a text to look
    // for should not equal an earlier result of the same member. The file name gets its ending
    // after the cut and so has 304 characters.
    const QList<Replacement> replacements{
        {Kind::Project, "ProjectName", "Harbour Point Office Fit-Out, Levels 3\u20135",
         Unbroken("HarbourPointOfficeFitOut")},
        {Kind::Project, "ProjectName", "Riverside Primary School \u2013 Controls Retrofit", mixed},
        {Kind::Project, "ProjectLocation", "St Aldhelm Hospital, Bristol", Unbroken("StAldhelmHospitalBristol")},
        {Kind::Project, "CustomerContact", "Estates Department, ext. 4410", QStringLiteral("مبرد المياه")},
        {Kind::SystemGroup, "SystemGroupName", "Chilled Water", Unbroken("ChilledWaterCircuit")},
        {Kind::SystemGroup, "SystemGroupName", "Heating", greek},
        {Kind::System, "SystemName", "CH-2 Chiller", mixed},
        {Kind::System, "SystemName", "HWP-1 Heating Pump", ""},
        {Kind::System, "SystemName", "B-1 Condensing Boiler", Unbroken("CondensingBoiler")},
        {Kind::System, "AreaServed", "Whole hospital", Unbroken("Wholehospital")},
        {Kind::System, "Manufacturer", "Carrier", stacked},
        {Kind::SubSystem, "SubItemName", "Evaporator", Unbroken("Evaporator")},
        {Kind::SubSystem, "SubItemDescription", "Screw compressor, circuit A", ""},
        {Kind::SubSystem, "SubItemName", "Filter Bank", greek},
        {Kind::SystemProperty, "PropertyValue", "852 kW", Unbroken("852kW")},
        {Kind::SystemProperty, "PropertyName", "Design leaving water", Unbroken("Designleavingwater")},
        {Kind::Task, "TaskDescription", "Pre-start checks before first run", Unbroken("Prestartchecks")},
        {Kind::Task, "TaskDescription", "Combustion analysis at high and low fire", mixed},
        {Kind::Task, "TaskDescription", "Verify rotation and vibration", ""},
        {Kind::Task, "TaskDescription", "Record clean filter pressure drop", stacked},
        {Kind::Table, "TableDescription", "Pump flow test", Unbroken("Pumpflowtest")},
        {Kind::TableCell, "CellText", "Design flow (l/s)", Unbroken("Designflow")},
        {Kind::TableCell, "CellText", "Oil level in sight glass", Unbroken("Oillevel")},
        {Kind::TableCell, "CellText", "Water flow proven", mixed},
        {Kind::Issue, "IssueDescription",
         "Oil stain below compressor A service valve.\nCheck for a leak before start-up.",
         Unbroken("Oilstainbelowcompressor")},
        {Kind::Issue, "IssueDescription", "Vibration isolators not yet adjusted.", mixed},
        {Kind::Issue, "IssueDescription", "Bag filters heavily loaded after construction dust.", ""},
        {Kind::Issue, "IssueDescription", "HEPA housings delivered without test ports.", stacked},
        {Kind::Note, "NoteText", "Technician booked for Thursday to pressure test circuit A.",
         Unbroken("Kickoffheldwithestates")},
        {Kind::Note, "NoteText", "Water flow proven with the temporary flow meter.", mixed},
        {Kind::Note, "NoteText", "Nameplate photographed for the asset register.", ""},
        {Kind::File, "FileName", "ahu1-filter-bank.jpg", Unbroken("ahu1-filter-bank") + ".jpg"},
    };
    // The pickers of the issue form offer these too.
    for (auto& [id, entry] : builder.State().Records(Kind::Project).Rows) {
        for (const char* list : {"IssuePriorities", "IssueCategories"}) {
            // toArray gives a copy, so the longer list reaches the project only through the Set
            // below. The existing choices stay in front, and issues that use them still find them.
            QJsonArray items = entry.Value[QLatin1String(list)].toArray();
            items.append(Unbroken("Commissioning"));
            items.append(mixed);
            items.append(stacked);
            builder.Set(Kind::Project, id, {{list, items}});
        }
    }
    for (const auto& replacement : replacements) {
        auto& rows = builder.State().Records(replacement.Of).Rows;
        // The search does not stop at the first hit: every row of the kind with this text is
        // changed. Set runs while the loop walks the same rows, so it must not add or remove any.
        for (auto& [id, entry] : rows) {
            if (entry.Value[QLatin1String(replacement.Member)].toString() == replacement.Was)
                builder.Set(replacement.Of, id, {{replacement.Member, replacement.Becomes}});
        }
    }
}

} // namespace Vontarel::DevServer::Seed
