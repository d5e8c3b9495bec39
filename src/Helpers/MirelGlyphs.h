#pragma once

// The icon font's glyphs: the name, the name under which QML reads it, our code point, and the code point of the
// shape in the packaged icon font that the build copies onto it (MakeIconFont.py reads this table). Our code
// points never move, whichever shapes they get: U+E710 was given up long ago and stays free.

// clang-format off
#define VONTAREL_MIREL_GLYPHS(X) \
    X(Files, files, 0xE700, 0xF0C5) \
    X(Table, table, 0xE701, 0xF0CE) \
    X(Notes, notes, 0xE702, 0xF249) \
    X(Logout, logout, 0xE703, 0xF08B) \
    X(Send, send, 0xE704, 0xF1D8) \
    X(Close, close, 0xE705, 0xF00D) \
    X(Delete, delete_, 0xE706, 0xF1F8) \
    X(View, view, 0xE707, 0xF06E) \
    X(Edit, edit, 0xE708, 0xF040) \
    X(Folder, folder, 0xE709, 0xF07B) \
    X(Briefcase, briefcase, 0xE70A, 0xF0B1) \
    X(Facebook, facebook, 0xE70B, 0xF09A) \
    X(Twitter, twitter, 0xE70C, 0xF099) \
    X(LinkedIn, linkedIn, 0xE70D, 0xF0E1) \
    X(ReloadProjects, reloadProjects, 0xE70E, 0xF021) \
    X(About, about, 0xE70F, 0xF05A) \
    X(ExternalLink, externalLink, 0xE711, 0xF08E) \
    X(Gear, gear, 0xE712, 0xF013) \
    X(PreviousMonth, previousMonth, 0xE713, 0xF053) \
    X(NextMonth, nextMonth, 0xE714, 0xF054) \
    X(Menu, menu, 0xE715, 0xF0C9) \
    X(Back, back, 0xE716, 0xF060) \
    X(Expanded, expanded, 0xE717, 0xF078) \
    X(Collapsed, collapsed, 0xE718, 0xF054) \
    X(Search, search, 0xE719, 0xF002) \
    X(Picture, picture, 0xE71A, 0xF03E) \
    X(FolderUp, folderUp, 0xE71B, 0xF148)
// clang-format on
