// The demo: a hospital plant room, an office fit-out, a school's controls retrofit that is closed, and a data
// centre of another account. Between them they hold nested system groups, custom system properties, formula and
// check-box task tables, issues in every owner and respondent status, notes and drawn pictures.

#include "Pictures.h"
#include "ProjectMaker.h"

namespace Vontarel::DevServer::Seed {

namespace {

// These strings are built during start-up, so AddDemoProjects must not be called from another
// source file's static initialiser, where they might still be empty. The first six are written out
// again in the people list of Generated.cpp, so a changed account has to change in both places;
// the last is used only by the data centre.
const QString Alex = "alex.morgan@northbridge.example";
const QString Sam = "sam.okafor@northbridge.example";
const QString Jo = "jo.lindqvist@northbridge.example";
const QString Kim = "kim.tanaka@ardentcontrols.example";
const QString Lee = "lee.brennan@ardentcontrols.example";
const QString Priya = "priya.nair@kesslerelectric.example";
const QString Dana = "dana.reyes@castlegate.example";

// The enums are unscoped so that they convert to the plain numbers the maker's calls take, the
// same numbers Generated.cpp draws at random. The order of the names sets the values, NotStarted 0
// to Complete 2 for instance, so a name put in the middle would change the status of every record
// that uses a later one.
enum Status { NotStarted, InProgress, Complete };
enum Owner { Open, Closed, AwaitingVerification, InformationOnly };
enum Respondent { RespondentOpen, RespondentComplete, NA };

/// A photo with its small copy: the copy's record first, as the client uploads them.
void Photo(ProjectMaker& maker, Parent parent, int parentId, const QString& baseName, Pictures::Scene scene,
           const QString& author, int day)
{
    // The folder joins the parent's kind and id, so a task with id 12 gives "task12". Whatever is
    // not a project, issue or task falls to "note%1", so the function is meant for those three and
    // for notes; a system or sub-system would need a branch of its own.
    const QString folder = QString(parent == Parent::Project ? "project%1"
                                   : parent == Parent::Issue ? "issue%1"
                                   : parent == Parent::Task  ? "task%1"
                                                             : "note%1")
                               .arg(parentId);
    // Both sizes are 4:3 drawings of one scene, so the small copy shows the same picture as the
    // large one and not a crop of it.
    const QByteArray small = Pictures::Draw(scene, 600, 450);
    const QByteArray large = Pictures::Draw(scene, 1600, 1200);
    const QString copyName = baseName + "_v2.jpg";
    // The names given to the blobs here must equal the paths given to the records below. With the
    // base name "ahu1-filter-bank" the copy is "ahu1-filter-bank_v2.jpg" and the original
    // "ahu1-filter-bank.jpg", side by side in one folder.
    maker.Make().AddBlob(maker.Container(), folder + "/" + copyName, small, "image/jpeg");
    maker.Make().AddBlob(maker.Container(), folder + "/" + baseName + ".jpg", large, "image/jpeg");
    // The copy's id is needed as the last argument of the original's record, which links the two;
    // in the other order there would be no id to pass. The sizes come from the drawn bytes, so
    // record and blob agree.
    const int copy = maker.File(parent, parentId, copyName, folder + "/" + copyName, small.size(), author, day, true);
    maker.File(parent, parentId, baseName + ".jpg", folder + "/" + baseName + ".jpg", large.size(), author, day, false,
               copy);
}

// Builds a heading row and three readings. The last column carries both a stored result and the
// formula behind it, so the text must be worked out again by hand when a reading changes: 11.8 /
// 12 * 100 gives 98.33333333.
QList<QList<Cell>> PumpFlowTest()
{
    QList<QList<Cell>> rows{{{"Speed"}, {"Design flow (l/s)"}, {"Measured flow (l/s)"}, {"% of design"}}};
    const char* measured[] = {"11.8", "23.1", "35.9"};
    const char* expected[] = {"98.33333333", "96.25", "99.72222222"};
    const char* design[] = {"12", "24", "36"};
    for (int row = 0; row < 3; ++row) {
        const QString line = QString::number(row + 2);
        // Integer division cuts the thirds down, so the speeds read 33%, 66% and 100%.
        rows.append({{QString("%1%").arg((row + 1) * 100 / 3)},
                     {design[row]},
                     {measured[row]},
                     {expected[row], 0, "C" + line + "/B" + line + "*100"}});
    }
    return rows;
}

// Marks the first `done` checks as carried out and leaves the rest blank. With four checks and
// `done` 2, rows one and two read True and Pass with initials, and rows three and four read False
// with empty cells. A `done` of 0 ticks nothing, and one at or above the number of checks ticks
// them all.
QList<QList<Cell>> Checklist(const QStringList& checks, int done)
{
    QList<QList<Cell>> rows{{{"Check"}, {"Done"}, {"Result"}, {"Initials"}}};
    // A check-box cell states its value twice, as the text "True" or "False" and as the flag at
    // the end; both come from the same comparison so that they cannot disagree.
    for (qsizetype i = 0; i < checks.size(); ++i)
        rows.append({{checks[i]},
                     {i < done ? "True" : "False", 1, {}, i < done},
                     {i < done ? "Pass" : "", 2},
                     {i < done ? "JL" : ""}});
    return rows;
}

/// A table whose formulas read each other across a row, one reading a cell that another reads, one we cannot
/// evaluate, and two that read each other.
QList<QList<Cell>> CoilDuty()
{
    return {{{"Flow (l/s)"}, {"Rate"}, {"Duty"}, {"Checked"}, {"Doubled rate"}},
            {{"2"}, {"617.25"}, {"1234.5", 0, "A2*B2"}, {"False", 1}, {"1234.5", 0, "B2*2"}},
            {{"1"}, {"5", 0, "C3+A3"}, {"4", 0, "B3-1"}, {"False", 1}, {"Loop"}},
            {{"4"}, {"42", 0, "COILFACTOR(A4)"}, {"8", 0, "A4*2"}, {"True", 1, {}, true}, {"Vendor factor"}}};
}

/// The hospital's records that come after every other project's, so that theirs keep their ids.
void HospitalLater(ProjectMaker& p, int coolingCoil)
{
    // The task hangs on a sub-system made much earlier, in AddHospital, which is why that id has
    // to be passed in. New hospital records belong in this function if the ids of the records made
    // before it are to stay as they are.
    const int duty = p.Task(Parent::SubSystem, coolingCoil, "Calculate coil duty at design flow", "Calculation",
                            InProgress, Sam, 26);
    p.Table(duty, "Coil duty", true, CoilDuty());
}

// Carries what HospitalLater needs out of AddHospital: the maker, still bound to the hospital's
// project, and the one sub-system id that gets records later.
struct Hospital
{
    ProjectMaker Maker;
    int CoolingCoil = 0;
};

// Builds from the top down, because each call needs the id of its parent: groups, systems,
// sub-systems, then tasks and issues, then the notes and pictures that hang on them. An id is kept
// in a constant only where a later call refers to it.
Hospital AddHospital(Builder& builder)
{
    ProjectMaker p(builder, {.Name = "St Aldhelm Hospital \u2013 Plant Room Upgrade",
                             .Number = "NB-2417",
                             .Prefix = "SAH",
                             .Location = "St Aldhelm Hospital, Bristol",
                             .TimeZone = "GMT Standard Time",
                             .Customer = "Estates Department, ext. 4410",
                             .WorkType = 4,
                             .CustomProperties = true});
    // A group without a second argument stands at the top. The deepest chain here has three
    // levels: Roof Plant, Air Handling, Theatre Suite Supply.
    const int basement = p.Group("Basement Plant Room");
    const int chilled = p.Group("Chilled Water", basement);
    const int heating = p.Group("Heating", basement);
    const int roof = p.Group("Roof Plant");
    const int air = p.Group("Air Handling", roof);
    const int theatres = p.Group("Theatre Suite Supply", air);

    const int ch1
        = p.System(chilled, "CH-1 Chiller", 1, "Whole hospital", InProgress,
                   {{"Manufacturer", "Carrier"}, {"ModelNumber", "30XW-0852"}, {"SerialNumber", "4819Q77312"}});
    const int ch2
        = p.System(chilled, "CH-2 Chiller", 1, "Whole hospital", NotStarted,
                   {{"Manufacturer", "Carrier"}, {"ModelNumber", "30XW-0852"}, {"SerialNumber", "4819Q77345"}});
    const int chwp = p.System(chilled, "CHWP-1 Chilled Water Pump", 2, "Primary circuit", Complete,
                              {{"Manufacturer", "Grundfos"}, {"ModelNumber", "NKE 80-200"}});
    const int b1 = p.System(heating, "B-1 Condensing Boiler", 3, "Wards A\u2013D", InProgress);
    const int hwp = p.System(heating, "HWP-1 Heating Pump", 2, "Wards A\u2013D", NotStarted);
    const int ahu1 = p.System(air, "AHU-1 Ward Supply", 4, "Wards A and B", InProgress);
    const int ahu2 = p.System(theatres, "AHU-2 Theatre Supply", 4, "Theatres 1\u20133", NotStarted);
    // This system hangs directly on the basement group, which also has groups below it, so one
    // group holds both systems and child groups.
    const int panel = p.System(basement, "MCC-1 Motor Control Centre", 6, "Basement plant", Complete);

    // The two chillers are the same model, and setting their ratings in one loop keeps the values
    // equal. Within this file custom properties are added only to this project, the one that sets
    // CustomProperties.
    for (const int chiller : {ch1, ch2}) {
        p.Property(chiller, "Refrigerant", "R-513A");
        p.Property(chiller, "Rated capacity", "852 kW");
        p.Property(chiller, "Design leaving water", "6 \u00b0C");
    }
    p.Property(ahu1, "Design airflow", "4.2 m\u00b3/s");
    p.Property(ahu2, "Design airflow", "6.8 m\u00b3/s");
    p.Property(ahu2, "Filter grade", "ePM1 80% + HEPA H14");

    // The ids kept here get tasks or issues further down, except the cooling coil's, which leaves
    // the function in the result. Two sub-systems share the name "Compressor A" under different
    // chillers, so a name alone does not identify a sub-system.
    const int evaporator = p.SubSystem(ch1, "Evaporator", 5, "Shell and tube, two pass", InProgress);
    const int compressor = p.SubSystem(ch1, "Compressor A", 4, "Screw compressor, circuit A", Complete);
    p.SubSystem(ch2, "Compressor A", 4, "Screw compressor, circuit A", NotStarted);
    const int supplyFan = p.SubSystem(ahu1, "Supply Fan", 1, "EC fan array, 4 \u00d7 3.1 kW", InProgress);
    const int filters = p.SubSystem(ahu1, "Filter Bank", 3, "Panel and bag filters", NotStarted);
    const int coolingCoil = p.SubSystem(ahu1, "Cooling Coil", 2, "Chilled water coil, 6 rows", NotStarted);
    const int hepa = p.SubSystem(ahu2, "Terminal HEPA Filters", 3, "Ceiling HEPA modules", NotStarted);
    p.SubSystem(b1, "Flue Gas Sensor", 7, "O2 and CO sensor", Complete);

    // The flag after the table's name is true for the tables that hold formulas and false for the
    // checklists, here and in the other projects.
    const int pumpTest = p.Task(Parent::System, chwp, "Functional performance test at three speeds", "Functional Test",
                                Complete, Jo, 20);
    p.Table(pumpTest, "Pump flow test", true, PumpFlowTest());
    const int prestart
        = p.Task(Parent::System, ch1, "Pre-start checks before first run", "Pre-Functional", InProgress, Sam, 18);
    // Two of four checks are done, which fits the task's status of InProgress; change the two
    // together.
    p.Table(prestart, "Pre-start checklist", false,
            Checklist({"Isolators locked off", "Oil level in sight glass", "Water flow proven", "Alarms tested"}, 2));
    const int startup
        = p.Task(Parent::System, ch1, "Witness manufacturer's start-up", "Functional Test", NotStarted, Alex, 30);
    p.Task(Parent::System, ch2, "Pre-start checks before first run", "Pre-Functional", NotStarted, Sam, 33);
    p.Task(Parent::System, b1, "Combustion analysis at high and low fire", "Functional Test", InProgress, Jo, 26);
    p.Task(Parent::System, hwp, "Verify rotation and vibration", "Pre-Functional", NotStarted, Jo, 27);
    p.Task(Parent::System, panel, "Thermographic survey of MCC-1", "Functional Test", Complete, Priya, 15);
    const int fanTest = p.Task(Parent::SubSystem, supplyFan, "Airflow measurement at design speed", "Functional Test",
                               InProgress, Kim, 24);
    p.Table(fanTest, "Fan array airflow", true,
            {{{"Fan"}, {"Speed (%)"}, {"Airflow (m\u00b3/s)"}, {"Total"}},
             {{"Fan 1"}, {"80"}, {"1.04"}, {"4.15", 0, "SUM(C2:C5)"}},
             {{"Fan 2"}, {"80"}, {"1.05"}, {""}},
             {{"Fan 3"}, {"80"}, {"1.02"}, {""}},
             {{"Fan 4"}, {"80"}, {"1.04"}, {""}}});
    p.Task(Parent::SubSystem, filters, "Record clean filter pressure drop", "Pre-Functional", NotStarted, Lee, 25);
    p.Task(Parent::SubSystem, hepa, "DOP test of terminal HEPA filters", "Functional Test", NotStarted, Kim, 40);
    p.Task(Parent::SubSystem, evaporator, "Check evaporator flow switch", "Pre-Functional", Complete, Sam, 17);
    p.Task(Parent::SubSystem, compressor, "Record compressor run currents", "Functional Test", Complete, Priya, 19);
    // For records on the project itself the parent id is the project's own id, so the maker's Id()
    // takes the place a system's id has elsewhere.
    const int manuals = p.Task(Parent::Project, p.Id(), "Review operation and maintenance manuals", "Documentation",
                               InProgress, Alex, 10);
    p.Task(Parent::Project, p.Id(), "Witness chilled water flushing", "Pre-Functional", Complete, Jo, 12);
    p.Task(Parent::Project, p.Id(), "Seasonal commissioning plan", "Documentation", NotStarted, Kim, 45);

    // The nine issues below each use a different pair of owner and respondent status, nine of the
    // twelve possible, and together they use every value of both enums. Changing a status can
    // therefore take a case out of the demo. The line break in this text is deliberate and gives a
    // description of two lines.
    const int leak
        = p.Issue(Parent::System, ch1, "Oil stain below compressor A service valve.\nCheck for a leak before start-up.",
                  Open, RespondentOpen, "High", "Installation", Priya, 19);
    p.Issue(Parent::System, ch2, "Vibration isolators not yet adjusted.", AwaitingVerification, RespondentComplete,
            "Medium", "Installation", Sam, 21);
    const int filter = p.Issue(Parent::SubSystem, filters, "Bag filters heavily loaded after construction dust.", Open,
                               RespondentComplete, "High", "Installation", Lee, 23);
    p.Issue(Parent::SubSystem, hepa, "HEPA housings delivered without test ports.", Closed, RespondentComplete, "High",
            "Design", Kim, 22);
    // An issue on a task also names the record that the task belongs to. The start-up task hangs
    // on the first chiller, so the extra field is that system's id; it has to follow if the task
    // moves.
    p.Issue(Parent::Task, startup, "Start-up engineer needs 48 hours' notice.", InformationOnly, NA, "Low",
            "Documentation", Alex, 28, {{"SystemId", ch1}});
    // The manuals task hangs on the project, so the extra field here is ProjectId and not
    // SystemId.
    p.Issue(Parent::Task, manuals, "Pump manual missing the wiring diagram.", Open, NA, "Low", "Documentation", Jo, 11,
            {{"ProjectId", p.Id()}});
    p.Issue(Parent::Project, p.Id(), "Access to the roof plant only with a permit from estates.", InformationOnly,
            RespondentOpen, "Medium", "Safety", Kim, 5);
    p.Issue(Parent::Project, p.Id(), "Temporary power for the commissioning laptops.", Closed, NA, "Low",
            "Installation", Priya, 8);
    p.Issue(Parent::System, ahu1, "Frost thermostat set to 2 \u00b0C; the design calls for 5 \u00b0C.",
            AwaitingVerification, RespondentOpen, "Medium", "Controls", Lee, 25);

    p.Note(Parent::Project, p.Id(), "Kick-off held with estates. Out-of-hours work needs two weeks' notice.", Alex, 1);
    p.Note(Parent::Project, p.Id(), "Chilled water flushing witnessed; certificate filed.", Jo, 13);
    p.Note(Parent::Issue, leak, "Technician booked for Thursday to pressure test circuit A.", Priya, 20);
    // This note's id is kept because a picture hangs on the note below; the other notes need no
    // id.
    const int dust = p.Note(Parent::Issue, filter, "Replacement bags ordered, delivery next week.", Lee, 24);
    p.Note(Parent::Task, prestart, "Water flow proven with the temporary flow meter.", Sam, 19);
    p.Note(Parent::System, ch1, "Nameplate photographed for the asset register.", Sam, 18);

    // The four pictures cover the four kinds of parent that Photo has a folder for: project, task,
    // issue and note.
    Photo(p, Parent::Project, p.Id(), "plant-room-overview", Pictures::Scene::PlantRoom, Alex, 2);
    Photo(p, Parent::Task, prestart, "ch1-nameplate", Pictures::Scene::Nameplate, Sam, 18);
    Photo(p, Parent::Issue, filter, "ahu1-filter-bank", Pictures::Scene::Filter, Lee, 23);
    Photo(p, Parent::Note, dust, "filter-delivery-note", Pictures::Scene::Filter, Lee, 24);
    // Naming `p` in the braces copies the maker into the result. The hospital's later records are
    // then added through that copy, after this function's own maker is gone.
    return {p, coolingCoil};
}

// Makes three levels of the same shape and varies them by number, so that finished, running and
// untouched work stand side by side. Property is not called, and CustomProperties is left at its
// default.
void Office(Builder& builder)
{
    ProjectMaker p(builder, {.Name = "Harbour Point Office Fit-Out, Levels 3\u20135",
                             .Number = "NB-2452",
                             .Prefix = "HPO",
                             .Location = "Harbour Point, 18 Quay Street, Cardiff",
                             .TimeZone = "GMT Standard Time",
                             .Customer = "Harbour Point Estates",
                             .WorkType = 1});
    // Level 3 is the finished one: its lighting is Complete, its scene task too, and all four
    // scenes are ticked. The level also shifts the days, so the scene tests fall on days 33, 34
    // and 35.
    for (int level = 3; level <= 5; ++level) {
        const int group = p.Group(QString("Level %1").arg(level));
        const int lighting = p.System(group, QString("LC-%1 Lighting Control").arg(level), 5,
                                      QString("Level %1 open plan").arg(level), level == 3 ? Complete : InProgress);
        const int power = p.System(group, QString("DB-%1 Distribution Board").arg(level), 6,
                                   QString("Level %1").arg(level), NotStarted);
        const int alarm = p.System(group, QString("FA-%1 Fire Alarm Devices").arg(level), 7,
                                   QString("Level %1").arg(level), InProgress);
        p.SubSystem(lighting, "Presence detectors", 7, "Ceiling PIR detectors", InProgress);
        // The escape ends after 2013, so the digits 12 that follow are plain text and the name
        // reads as circuits 1 to 12.
        p.SubSystem(power, "Circuit 1\u201312", 6, "Small power ring circuits", NotStarted);
        const int task = p.Task(Parent::System, lighting, "Test scene settings in meeting rooms", "Functional Test",
                                level == 3 ? Complete : NotStarted, Priya, 30 + level);
        // The number of ticks follows the same test as the task's status above, four for level 3
        // and none for the others, so a Complete task never has an open checklist.
        p.Table(task, "Scenes", false, Checklist({"Presentation", "Meeting", "Cleaning", "Off"}, level == 3 ? 4 : 0));
        p.Task(Parent::System, power, "Insulation resistance tests", "Pre-Functional", NotStarted, Priya, 31 + level);
        // Only level 4 has its detector issue closed, and both status arguments test for the same
        // level so that owner and respondent close together.
        p.Issue(Parent::System, alarm, QString("Detector in riser %1 behind a cable tray.").arg(level),
                level == 4 ? Closed : Open, level == 4 ? RespondentComplete : RespondentOpen, "High", "Safety", Priya,
                32 + level);
    }
    p.Task(Parent::Project, p.Id(), "As-built drawings for levels 3 to 5", "Documentation", InProgress, Sam, 40);
    p.Note(Parent::Project, p.Id(), "Landlord's engineer attends every Tuesday.", Sam, 3);
    // This picture is stored without Photo, so it has one record and no small copy, unlike the
    // hospital's pictures.
    const QByteArray ceiling = Pictures::Draw(Pictures::Scene::Ceiling, 1200, 900);
    // The one string names both the blob and the path in the record, which keeps the record
    // pointing at the stored bytes.
    const QString blob = QString("project%1/level4-ceiling.jpg").arg(p.Id());
    builder.AddBlob(p.Container(), blob, ceiling, "image/jpeg");
    p.File(Parent::Project, p.Id(), "level4-ceiling.jpg", blob, ceiling.size(), Priya, 33);
}

// The closed project: Status is set here and left at its default in the other projects of this
// file. Its system and task are Complete and its issue is closed, so nothing in it contradicts
// that state.
void School(Builder& builder)
{
    ProjectMaker p(builder, {.Name = "Riverside Primary School \u2013 Controls Retrofit",
                             .Number = "NB-2290",
                             .Prefix = "RPS",
                             .Location = "Riverside Primary School, Newport",
                             .TimeZone = "GMT Standard Time",
                             .Customer = "County Council Property Services",
                             .WorkType = 5,
                             .Status = 1});
    const int group = p.Group("Boiler House");
    const int controller = p.System(group, "BMS Outstation OS-1", 8, "Whole school", Complete);
    p.Task(Parent::System, controller, "Point-to-point checks", "Functional Test", Complete, Kim, 5);
    p.Issue(Parent::System, controller, "Outside air sensor reads 3 K high.", Closed, RespondentComplete, "Medium",
            "Controls", Kim, 6);
}

// The only project here that sets Company, which puts it in another account than the rest. Its
// task and issue use a person who appears in no other project.
void DataCentre(Builder& builder)
{
    ProjectMaker p(builder, {.Name = "Castlegate Data Centre \u2013 CRAC Replacement",
                             .Number = "CF-118",
                             .Prefix = "CDC",
                             .Location = "Castlegate Park, Reston, Virginia",
                             .TimeZone = "Eastern Standard Time",
                             .Customer = "Castlegate Facilities",
                             .WorkType = 0,
                             .Company = 4});
    const int hall = p.Group("Data Hall 1");
    const int unit = p.System(hall, "CRAC-1", 4, "Data hall 1", InProgress);
    p.Task(Parent::System, unit, "Load bank test", "Functional Test", NotStarted, Dana, 12);
    p.Issue(Parent::Project, p.Id(), "Hot aisle containment doors not closing.", Open, RespondentOpen, "High",
            "Installation", Dana, 9);
}

} // namespace

void AddDemoProjects(Builder& builder)
{
    // The order of these calls decides the order in which records are made. The hospital comes
    // first and its late records last, so a new project put between them would shift the ids of
    // the late records but not those of the projects before it.
    Hospital hospital = AddHospital(builder);
    Office(builder);
    School(builder);
    DataCentre(builder);
    HospitalLater(hospital.Maker, hospital.CoolingCoil);
}

} // namespace Vontarel::DevServer::Seed
