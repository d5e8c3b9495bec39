"""A day on site, driving the built app from outside as its user would, against the development server.

    journey.py site|guest

The environment says where everything is: JOURNEY_APP (the built program), JOURNEY_SERVER (the development
server's address), JOURNEY_PASSWORD and JOURNEY_CLIENT_SECRET (its demo sign-in and client secret),
JOURNEY_BLOBS (a signed address that reads the blob container the app's files go to), JOURNEY_PICTURES (a folder
of pictures to pick) and JOURNEY_ARTEFACTS (where screenshots and the app's output go). Exits 0 when the day went
as it should; otherwise prints what went wrong and leaves a screenshot of the moment.
"""

import os
import shutil
import sys
import time
import traceback

from desktop import Desktop, JourneyError, wait_until
from devserver import DevServer, read_blob
from texts import text

HOSPITAL = "St Aldhelm Hospital – Plant Room Upgrade"
CHILLER = "CH-1 Chiller"
COIL_GROUP = "Calculation Project / Air Handling / AHU-1 Ward Supply / Cooling Coil"
COIL_TASK = "Calculate coil duty at design flow"
SAM = "sam.okafor@northbridge.example"
PRIYA = "priya.nair@kesslerelectric.example"
KIM = "kim.tanaka@ardentcontrols.example"

NEW_LOCATION = "Plant room B2, north wall"
ISSUE_TEXT = "Condensate tray cracked under the coil; water on the floor."
NOTE_TEXT = "Tray ordered from the supplier; bucket in place until Thursday."
PHOTOS = ("tray.jpg", "floor.jpg")
GUEST_NOTE = "Panel MCC-1 isolated for the chiller works; key with the estates office."


def records(state):
    """Every record of the hospital by kind and id. A record shows in the tree and in its project's flat list, the
    same each time; two differing copies of one id would be a fault of the server's own."""
    project = next(p for p in state["Projects"] if p["ProjectName"] == HOSPITAL)
    kinds = {"SystemName": "system", "SubSystemName": "subsystem", "TaskDescription": "task",
             "IssueDescription": "issue", "NoteText": "note", "FileName": "file", "CellText": "cell"}
    found = {}

    def walk(value):
        if isinstance(value, dict):
            kind = next((kinds[key] for key in kinds if key in value), None)
            if kind and "Id" in value:
                flat = {key: field for key, field in value.items() if not isinstance(field, (list, dict))}
                previous = found.setdefault((kind, flat["Id"]), flat)
                if previous != flat:
                    raise JourneyError(f"The server holds two different {kind} {flat['Id']}: {previous} and {flat}")
            for field in value.values():
                walk(field)
        elif isinstance(value, list):
            for item in value:
                walk(item)

    walk(project)
    return found


def coil_cell(state, column):
    """A cell of the second row of the coil duty table, as the server holds it."""
    project = next(p for p in state["Projects"] if p["ProjectName"] == HOSPITAL)
    task = next(t for t in project["Worklist"] if t["TaskDescription"] == COIL_TASK)
    table = next(t for t in task["Tables"] if t["TableDescription"] == "Coil duty")
    row = next(r for r in table["Rows"] if r["RowIndex"] == 1)
    return next(c for c in row["Cells"] if c["ColumnIndex"] == column)


# Fields that every edit stamps with who and when.
STAMPS = ("LastEdit", "LastOwnerEdit", "LastRespondentEdit", "DateCompleted", "MarkedComplete", "MarkedCompleted")


def changed_fields(old, new):
    return {key for key in set(old) | set(new) if old.get(key) != new.get(key) and not key.startswith(STAMPS)}


def compare_site_day(before, after, blobs):
    """The server's whole state after the sync against the day: what was edited, and nothing else, nothing twice."""
    old, new = records(before), records(after)
    problems = []

    def expect(condition, message):
        if not condition:
            problems.append(message)

    edited = {key: changed_fields(old[key], new[key]) for key in old.keys() & new.keys()}
    edited = {key: fields for key, fields in edited.items() if fields}
    chiller = next(key for key, record in new.items() if key[0] in ("system", "subsystem")
                   and record.get("SystemName", record.get("SubSystemName")) == CHILLER)
    task = next(key for key, record in new.items() if key[0] == "task" and record["TaskDescription"] == COIL_TASK)
    expect(new[chiller].get("Location") == NEW_LOCATION, f"the chiller's location is {new[chiller].get('Location')!r}")
    expect(new[task]["TaskStatus"] == 2, f"the coil task's status is {new[task]['TaskStatus']}")
    expect(new[task].get("MarkedCompleteByEmail") == SAM, "the coil task's completion names nobody")
    # The coil table's second row: A2 typed, C2 its formula's new result, B2 and the rest as they were.
    a2, c2 = ("cell", coil_cell(after, 0)["Id"]), ("cell", coil_cell(after, 2)["Id"])
    expect(new[a2]["CellText"] == "3", f"A2 holds {new[a2]['CellText']!r}")
    expect(new[c2]["CellText"] == "1851.75" and new[c2]["Formula"] == "A2*B2",
           f"C2 holds {new[c2]['CellText']!r} of {new[c2]['Formula']!r}")
    allowed = {chiller: {"Location"}, task: {"TaskStatus"}, a2: {"CellText"}, c2: {"CellText"}}
    for key, fields in edited.items():
        expect(key in allowed and fields <= allowed[key], f"{key} changed unasked: {sorted(fields)}")
    expect(not (old.keys() - new.keys()), f"records went: {sorted(old.keys() - new.keys())}")

    added = {key: new[key] for key in new.keys() - old.keys()}
    issues = [record for key, record in added.items() if key[0] == "issue"]
    notes = [record for key, record in added.items() if key[0] == "note"]
    files = [record for key, record in added.items() if key[0] == "file"]
    expect(len(issues) == 1 and issues[0]["IssueDescription"] == ISSUE_TEXT, f"new issues: {issues}")
    expect(len(notes) == 1 and notes[0]["NoteText"] == NOTE_TEXT, f"new notes: {notes}")
    other = [key for key in added if key[0] not in ("issue", "note", "file")]
    expect(not other, f"records added unasked: {other}")
    if issues:
        issue = issues[0]
        expect(issue["IssueIdentifier"].startswith("SAH-"), f"the issue's number is {issue['IssueIdentifier']!r}")
        expect(notes and notes[0]["IssueId"] == issue["Id"], "the note is not the issue's")
        names = sorted(record["FileName"] for record in files if record["IssueId"] == issue["Id"])
        stems = tuple(photo.rsplit(".", 1)[0] for photo in PHOTOS)
        # A large picture goes with a smaller copy of its own, named after it.
        expect(set(PHOTOS) <= set(names) and all(name.startswith(stems) for name in names),
               f"the issue's files are {names}")
        expect(len(names) == len(set(names)), f"a file of the issue came twice: {names}")
        kept = {blob["Name"]: blob["Size"] for blob in after["Blobs"]}
        for record in files:
            content = read_blob(blobs, record["FilePath"]) if blobs else None
            # The server's own store files a blob under its company; a blob store's container holds it by its path.
            size = len(content) if content is not None else next(
                (size for name, size in kept.items() if name.endswith("/" + record["FilePath"])), None)
            expect(size is not None, f"the blob {record['FilePath']} is missing")
            expect(size is None or size == record["FileSize"],
                   f"the blob {record['FilePath']} has {size} bytes, its record says {record['FileSize']}")
    if problems:
        raise JourneyError("The server's state does not match the day:\n  " + "\n  ".join(problems))


# What Qt says of a test machine rather than of the app: it has no sound server, and a busy machine's render loop
# can stop its animation driver twice as a window goes.
MACHINE_NOISE = ("PulseAudioService: pa_context_connect() failed", "QUnifiedTimer::stopAnimationDriver: driver is not")


class Journey:
    def __init__(self):
        self.program = os.environ["JOURNEY_APP"]
        self.server = DevServer(os.environ["JOURNEY_SERVER"])
        self.password = os.environ["JOURNEY_PASSWORD"]
        self.blobs = os.environ.get("JOURNEY_BLOBS", "")
        self.pictures = os.environ.get("JOURNEY_PICTURES", "")
        self.artefacts = os.environ["JOURNEY_ARTEFACTS"]
        self.environment = {
            "VONTAREL_API_ENDPOINT": os.environ["JOURNEY_SERVER"],
            "VONTAREL_IDENTITY_ENDPOINT": os.environ["JOURNEY_SERVER"],
            "VONTAREL_CLIENT_SECRET": os.environ["JOURNEY_CLIENT_SECRET"],
        }
        self.desktop = Desktop(self.artefacts)
        self.started = time.monotonic()
        self.step = "starting"

    def say(self, step):
        self.step = step
        print(f"[{time.monotonic() - self.started:6.1f} s] {step}", flush=True)

    def snap(self, name):
        self.desktop.screenshot(name)

    # What a person does, step by step

    def start_app(self):
        self.desktop.launch(self.program, self.environment)

    def sign_in(self, email):
        d = self.desktop
        d.enter(d.get(text("LabelUserName"), "text"), email)
        d.enter(d.get("", "password text"), self.password)
        d.tap(text("ButtonLogin"), "push button")

    def open_project(self):
        d = self.desktop
        d.tap(HOSPITAL, "push button")
        d.get(text("PlaceholderFilterSystems"), "text", timeout=30)

    def back(self):
        self.desktop.tap(text("ButtonBack"), "push button")

    def back_until(self, name, role):
        """Goes back page by page until the element shows; the app's pages are never deeper than a few."""
        d = self.desktop
        for _ in range(6):
            if d.shows(name, role):
                return
            self.back()
            d.settle()
        raise JourneyError(f"Going back never reached {role} {name!r}")

    def back_to_project(self):
        self.back_until(HOSPITAL, "label")

    def open_issue(self):
        """The issue raised today, found on the project's list by its description."""
        d = self.desktop
        self.back_to_project()
        d.tap(text("TitleIssues"), "page tab")
        d.enter(text("PlaceholderFilterIssues"), "Condensate tray", "text")
        # Raised offline, it has no number of the server's yet: its row shows the project's prefix alone.
        d.tap(d.get_where("the new issue's row", lambda e: e.role == "push button" and e.name.startswith("SAH")))

    def back_to_list(self):
        self.back_until(text("PlaceholderFilterProjects"), "text")

    def check_screens(self):
        """What was done before the kill, as the screens show it after the restart."""
        d = self.desktop
        self.open_project()
        self.open_chiller()
        self.shows_value("Location", NEW_LOCATION)
        self.back_to_project()
        self.open_coil_task()
        self.shows_value("A2", "3")
        self.shows_value("C2", "1,851.75")
        d.get("Status Complete", "label")
        self.open_issue()
        self.shows_value(text("LabelDescription"), ISSUE_TEXT)
        d.tap(text("TitleFileListPage").replace("{0}", "Issue"), "page tab")
        for photo in PHOTOS:
            d.get(photo)
        d.tap(text("TitleIssueNotes"), "page tab")
        d.get(NOTE_TEXT)
        self.snap("08-restarted")

    def row_sync_button(self):
        """The project's row has a button of its own that sends what waits; the one in the bar only counts it."""
        waiting = text("LabelUnsyncedChanges")
        return self.desktop.get_where(
            "the project's unsynced changes",
            lambda e: e.role == "push button" and e.name.endswith(waiting) and e.extents()[1] > 56)

    def answer_offline_notice(self):
        """The first change kept on the device brings the notice that it is offline; No keeps it from coming again."""
        d = self.desktop
        d.get(text("ErrorAddingToServer"), "label")
        d.tap(text("ButtonNo"), "push button")
        d.wait_gone(text("ErrorAddingToServer"), "label")

    def edit(self, row, value):
        """Taps a details row, types its new value over the old one and saves."""
        d = self.desktop
        d.tap(d.reveal(row, "push button"))
        d.get(text("ButtonSave"), "push button")
        d.key("ctrl+a")
        d.type(value)
        d.tap(text("ButtonSave"), "push button")

    def choose(self, row, value):
        d = self.desktop
        d.tap(d.reveal(row, "push button"))
        d.tap(d.get(row, "combo box"))
        d.tap(d.get(value))
        d.tap(text("ButtonSave"), "push button")

    def shows_value(self, name, value, role="push button"):
        wait_until(f"{name!r} to show {value!r}",
                   lambda: any(element.description == value for element in self.desktop.named(name, role)))

    def open_chiller(self):
        d = self.desktop
        d.tap("Chilled Water", "push button")
        d.tap(CHILLER, "push button")
        d.get(text("TitleOverview"), "page tab")

    def open_coil_task(self):
        d = self.desktop
        d.tap(text("TitleWork"), "page tab")
        d.enter(text("PlaceholderFilterWork"), "Cooling", "text")
        d.tap(COIL_GROUP, "push button")
        d.tap(COIL_TASK, "push button")
        d.get("A2", "push button")

    def pick_photo(self, name):
        d = self.desktop
        d.tap(d.reveal(text("ButtonSelectFile"), "push button"))
        d.tap(d.get(name))
        d.tap(d.get("Open", "push button"))
        d.reveal(name, "list item")

    # The journeys

    def site(self):
        d = self.desktop
        server = self.server
        for photo in PHOTOS:
            shutil.copy(os.path.join(self.pictures, photo), d.pictures)
        before = server.state()

        self.say("signs in on the login page")
        self.start_app()
        self.sign_in(SAM)
        self.say("downloads the hospital")
        self.open_project()
        self.snap("01-project")

        self.say("loses the network and edits the chiller's location")
        server.set_offline(True)
        self.open_chiller()
        self.edit("Location", NEW_LOCATION)
        self.answer_offline_notice()
        self.shows_value("Location", NEW_LOCATION)
        self.snap("02-location")
        self.back()

        self.say("fills in the coil duty table")
        self.open_coil_task()
        d.tap("A2", "push button")
        d.get(text("ButtonSave"), "push button")
        d.key("ctrl+a")
        d.type("3")
        d.tap(text("ButtonSave"), "push button")
        self.shows_value("C2", "1,851.75")
        self.shows_value("A2", "3")

        self.say("completes the task")
        self.choose("Status", "Complete")
        d.get("Status Complete", "label")
        self.snap("03-task")

        self.say("raises an issue with two photos")
        d.tap(text("ButtonAddIssue"), "push button")
        d.tap(d.get(text("LabelPriority"), "combo box"))
        d.tap(d.get("High"))
        d.tap(d.get(text("LabelCategory"), "combo box"))
        d.tap(d.get("Installation"))
        d.tap(d.get(text("LabelDescription"), "text"))
        d.type(ISSUE_TEXT)
        d.tap(d.reveal(text("LabelInitialStatus"), "combo box"))
        d.tap(d.get("Open"))
        d.tap(d.reveal(text("LabelAssignedTo"), "combo box"))
        d.tap(d.get(SAM))
        for photo in PHOTOS:
            self.pick_photo(photo)
        self.snap("04-issue-form")
        d.tap(d.get(text("ButtonAddIssue"), "push button"))
        self.say("waits for the issue to be kept")
        d.wait_gone(text("ButtonSelectFile"), "push button", timeout=60)
        self.say("kept")
        self.snap("05-issue-saved")

        self.say("answers the issue with a note")
        self.open_issue()
        d.settle()
        self.snap("06-issue")
        d.tap(text("TitleIssueNotes"), "page tab")
        d.tap(d.get(text("ButtonAddNote"), "push button"))
        d.tap(d.get(text("LabelNote"), "text"))
        d.type(NOTE_TEXT)
        d.tap(d.get(text("ButtonAddNote"), "push button"))
        d.wait_gone(text("ButtonSelectFile"), "push button", timeout=30)
        d.get(NOTE_TEXT)
        self.snap("07-note")

        self.say("is killed")
        d.kill()
        self.say("starts again offline and finds the day's work on the screens")
        self.start_app()
        self.check_screens()

        self.say("comes back online with an expired sign-in")
        server.expire_tokens()
        server.set_offline(False)
        self.back_to_list()
        self.snap("09-list")
        d.tap(self.row_sync_button())
        d.get(text("LabelNotAuthorized"), "label")
        self.snap("10-asked-to-sign-in")
        d.tap("Okay", "push button")
        self.sign_in(SAM)
        self.say("syncs")
        d.tap(self.row_sync_button())
        d.get(text("LabelAllChangesSynced"), "label", timeout=60)
        self.snap("11-synced")
        d.tap("Okay", "push button")
        d.get("Harbour Point Office Fit-Out, Levels 3–5", "push button", timeout=30)

        self.say("compares the server's state with the day")
        compare_site_day(before, server.state(), self.blobs)
        self.say("done")
        return before

    def guest(self):
        """A privileged guest of another company: reads the tree and answers an issue of hers with a note, online;
        the system's fields are not offered for editing."""
        d = self.desktop
        before = self.server.state()
        self.say("a guest signs in and opens the hospital")
        self.start_app()
        self.sign_in(PRIYA)
        self.open_project()
        self.open_chiller()
        self.say("finds the system's fields not editable")
        location = d.get("Location", "push button")
        d.tap(location)
        d.settle()
        if d.shows(text("ButtonSave"), "push button"):
            raise JourneyError("A guest was offered an editor for the system's location")
        self.snap("01-guest-system")
        self.back_to_project()

        self.say("answers the issue assigned to her with a note")
        d.tap(text("TitleIssues"), "page tab")
        d.enter(text("PlaceholderFilterIssues"), "SAH-001", "text")
        d.tap(d.get_where("her issue's row", lambda e: e.role == "push button" and e.name.startswith("SAH-001")))
        d.tap(text("TitleIssueNotes"), "page tab")
        d.tap(d.get(text("ButtonAddNote"), "push button"))
        d.tap(d.get(text("LabelNote"), "text"))
        d.type(GUEST_NOTE)
        d.tap(d.get(text("ButtonAddNote"), "push button"))
        d.wait_gone(text("ButtonSelectFile"), "push button", timeout=30)
        d.get(GUEST_NOTE)
        self.snap("02-guest-note")

        self.say("compares the server's state")
        old, new = records(before), records(self.server.state())
        added = [new[key] for key in new.keys() - old.keys()]
        changed = [key for key in old.keys() & new.keys() if changed_fields(old[key], new[key])]
        issue = next(record for key, record in old.items() if key[0] == "issue"
                     and record["IssueIdentifier"] == "SAH-001")
        if len(added) != 1 or added[0].get("NoteText") != GUEST_NOTE or added[0].get("IssueId") != issue["Id"]:
            raise JourneyError(f"The guest's day added {added}")
        if added[0].get("EnteredByEmail") != PRIYA:
            raise JourneyError(f"The guest's note says it was entered by {added[0].get('EnteredByEmail')}")
        if changed:
            raise JourneyError(f"The guest's day changed {changed}")

        self.say("a plain guest of another company is not offered the systems at all")
        d.tap(text("TitleMainMenu"), "push button")
        d.tap(text("MenuItemLogout"), "push button")
        d.settle()
        self.snap("03-logout")
        self.sign_in(KIM)
        d.tap(HOSPITAL, "push button")
        d.get(text("TitleIssues"), "page tab", timeout=30)
        d.settle()
        self.snap("04-plain-guest")
        if d.shows(text("TitleSystems"), "page tab") or d.shows(text("PlaceholderFilterSystems"), "text"):
            raise JourneyError("A guest was offered the systems tab")
        self.say("done")

    def check_app_output(self):
        """Whatever Qt or QML printed is a fault, as in the window tests, but for what it says of the machine."""
        with open(os.path.join(self.artefacts, "app-output.txt"), encoding="utf-8", errors="replace") as output:
            lines = [line.rstrip() for line in output if line.strip() and not line.startswith(MACHINE_NOISE)]
        if lines:
            raise JourneyError("The app printed:\n  " + "\n  ".join(lines[:20]))

    def run(self, name):
        try:
            getattr(self, name)()
            self.desktop.quit()
            self.check_app_output()
            return 0
        except Exception:
            print(f"The journey failed while it {self.step}:", file=sys.stderr)
            traceback.print_exc()
            try:
                path = self.desktop.screenshot("failure")
                print(f"Screenshot: {path}", file=sys.stderr)
                with open(os.path.join(self.artefacts, "failure-tree.txt"), "w") as tree:
                    tree.write(self.desktop.describe())
            except Exception:
                traceback.print_exc()
            return 1
        finally:
            self.desktop.close()


if __name__ == "__main__":
    sys.exit(Journey().run(sys.argv[1]))
