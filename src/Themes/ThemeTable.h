/*
 * Holds two lists in which each row is a call to a macro, X, that the user of the list passes in.
 * Theme.h expands each list twice, once to declare the QML properties and once to define the
 * static getters they read, so a new row gives both with no other edit there. Keys become
 * functions and names become properties of one class, so neither may repeat, even across the two
 * lists. The colour values go to QColor::fromRgba, alpha first: 0xCC000000 is black at 204/255, or
 * 80% opacity, while a value written without its alpha byte, such as 0x37374B, would be fully
 * transparent.
 */
#pragma once

// The palette and the sizes of the whole app: the key, the name under which QML reads it, and the value.
// Colours are 0xAARRGGBB. Sizes are device-independent pixels, so a tap area of 44 stays 44 at any scale factor.

// clang-format off
#define VONTAREL_THEME_COLOURS(X) \
    X(BaseButtonBorderColor, baseButtonBorderColor, 0x00FFFFFF) \
    X(VontarelBlue, vontarelBlue, 0xFF1CA8DD) \
    X(ColorAwaitingVerification, colorAwaitingVerification, 0xFFE4D836) \
    X(ColorClosed, colorClosed, 0xFF1BC98E) \
    X(ColorRed, colorRed, 0xFFE64759) \
    X(ColorInformationOnly, colorInformationOnly, 0xFF1997C6) \
    X(AccentColor, accentColor, 0xFF659AEA) \
    X(BaseTextColor, baseTextColor, 0xFFC8C8D4) \
    X(ListViewSelectedItemBackgroundColor, listViewSelectedItemBackgroundColor, 0x11FFFFFF) \
    X(SplashBackgroundColor, splashBackgroundColor, 0xFF37374B) \
    X(NavigationBarTextColor, navigationBarTextColor, 0xFFFFFFFF) \
    X(DataGridHeaderRowBackgroundColor, dataGridHeaderRowBackgroundColor, 0xFF37374B) \
    X(DialogsShimBackgroundColor, dialogsShimBackgroundColor, 0xCC000000) \
    X(InverseTextColor, inverseTextColor, 0xFFFFFFFF) \
    X(BrandColor, brandColor, 0xFF1B538C) \
    X(OverImageTextColor, overImageTextColor, 0xFFFFFFFF) \
    X(OverImageHighlightedColor, overImageHighlightedColor, 0xFF659AEA) \
    X(BasePageColor, basePageColor, 0xFF37374B) \
    X(BaseTabbedPageColor, baseTabbedPageColor, 0xFFFAFAFA) \
    X(MainWrapperBackgroundColor, mainWrapperBackgroundColor, 0xFF45455C) \
    X(FormulaCellBackgroundColor, formulaCellBackgroundColor, 0xFF4D5363) \
    X(ComplementColor, complementColor, 0xFF39CFE2) \
    X(TranslucidBlack, translucidBlack, 0x55000000) \
    X(PlaceholderColor, placeholderColor, 0xFF8D8DA9) \
    X(EntryAndEditorsBackgroundColor, entryAndEditorsBackgroundColor, 0xFF708090) \
    X(EntryAndEditorsFocusBackgroundColor, entryAndEditorsFocusBackgroundColor, 0xFFAFAFB7) \
    X(MainMenuBackgroundColor, mainMenuBackgroundColor, 0x00FFFFFF) \
    X(MainMenuSeparatorColor, mainMenuSeparatorColor, 0x00FFFFFF) \
    X(MainMenuTextColor, mainMenuTextColor, 0xFFFFFFFF) \
    X(MainMenuIconColor, mainMenuIconColor, 0xFFFFFFFF) \
    X(ListViewSeparatorColor, listViewSeparatorColor, 0x22FFFFFF) \
    X(EntryTextColor, entryTextColor, 0xFF000000) \
    X(DisabledButtonColor, disabledButtonColor, 0xFFA9A9A9) \
    X(NoticeColor, noticeColor, 0xFFFF0000) \
    X(Transparent, transparent, 0x00FFFFFF) \
    X(DetailsTextColor, detailsTextColor, 0xFFFFFFFF) \
    X(EditableValueColor, editableValueColor, 0xFFFFFF00) \
    X(RowBadgeColor, rowBadgeColor, 0x33000000)

// Each value becomes the body of a constexpr getter returning qreal, so it must be a constant
// expression; 44 comes out as 44.0, but 15 / 2 would be divided as integers and give 7. No row
// refers to another, so related sizes must be changed together by hand: BaseButtonCornerRadius,
// 22, is half of BaseButtonHeight, 44, the radius that fully rounds the ends at that height. The
// properties are CONSTANT, without a change signal, so sizes are fixed at build time. Every row
// but the last needs its trailing backslash, and a // comment inside the list would swallow the
// rows after it, because lines are joined before comments are removed.
#define VONTAREL_THEME_SIZES(X) \
    X(BaseButtonHeight, baseButtonHeight, 44) \
    X(BaseButtonCornerRadius, baseButtonCornerRadius, 22) \
    X(BaseButtonBorderWith, baseButtonBorderWith, 0) \
    X(InputCornerRadius, inputCornerRadius, 11) \
    X(EntryAndEditorsHorizontalPadding, entryAndEditorsHorizontalPadding, 8) \
    X(EntryHeightRequest, entryHeightRequest, 44) \
    X(EditorHeightRequest, editorHeightRequest, 100) \
    X(EditorFontSize, editorFontSize, 14) \
    X(BaseFontSize, baseFontSize, 14) \
    X(MainMenuIconWidthRequest, mainMenuIconWidthRequest, 22) \
    X(MainWrapperPadding, mainWrapperPadding, 100) \
    X(TapSize, tapSize, 44) \
    X(ButtonCornerRadius, buttonCornerRadius, 5) \
    X(ButtonMinimumWidth, buttonMinimumWidth, 100) \
    X(ButtonHorizontalPadding, buttonHorizontalPadding, 15) \
    X(ButtonMargin, buttonMargin, 10) \
    X(DialogsIconsSize, dialogsIconsSize, 22) \
    X(DialogsTitleFontSize, dialogsTitleFontSize, 16) \
    X(DialogsBodyFontSize, dialogsBodyFontSize, 16) \
    X(DialogsCaptionFontSize, dialogsCaptionFontSize, 20) \
    X(DialogsMargin, dialogsMargin, 20) \
    X(DialogsMaximumWidth, dialogsMaximumWidth, 640) \
    X(DialogsCornerRadius, dialogsCornerRadius, 4) \
    X(DialogsTitleBarHeight, dialogsTitleBarHeight, 44) \
    X(DialogsTitleBarPadding, dialogsTitleBarPadding, 14) \
    X(DialogsButtonRowHeight, dialogsButtonRowHeight, 64) \
    X(DialogsBodyMargin, dialogsBodyMargin, 30) \
    X(DialogsBodySpacing, dialogsBodySpacing, 20) \
    X(DialogsShadowSize, dialogsShadowSize, 6) \
    X(BusyLogoSize, busyLogoSize, 100) \
    X(HairlineWidth, hairlineWidth, 1) \
    X(FocusBorderWidth, focusBorderWidth, 2) \
    X(RoundedLabelFontSize, roundedLabelFontSize, 10) \
    X(RoundedLabelCornerRadius, roundedLabelCornerRadius, 6) \
    X(PagePadding, pagePadding, 30) \
    X(PageMaximumWidth, pageMaximumWidth, 560) \
    X(PageSpacing, pageSpacing, 10) \
    X(LoginLogoHeight, loginLogoHeight, 120) \
    X(LoginWelcomeFontSize, loginWelcomeFontSize, 34) \
    X(LoginInstructionsFontSize, loginInstructionsFontSize, 26) \
    X(NoticePadding, noticePadding, 5) \
    X(CaptionMargin, captionMargin, 5) \
    X(ButtonRowMargin, buttonRowMargin, 20) \
    X(HeaderHeight, headerHeight, 56) \
    X(NavigationTitleFontSize, navigationTitleFontSize, 24) \
    X(BadgePadding, badgePadding, 5) \
    X(MainMenuWidth, mainMenuWidth, 320) \
    X(MainMenuHeaderPadding, mainMenuHeaderPadding, 20) \
    X(MainMenuLogoHeight, mainMenuLogoHeight, 72) \
    X(MainMenuRowHeight, mainMenuRowHeight, 55) \
    X(MainMenuRowPadding, mainMenuRowPadding, 30) \
    X(MainMenuIconColumnWidth, mainMenuIconColumnWidth, 30) \
    X(MainMenuIconFontSize, mainMenuIconFontSize, 20) \
    X(MainMenuLabelFontSize, mainMenuLabelFontSize, 22) \
    X(IconCloseFontSize, iconCloseFontSize, 28) \
    X(IconCloseMargin, iconCloseMargin, 20) \
    X(AboutLogoHeight, aboutLogoHeight, 228) \
    X(AboutParagraphMargin, aboutParagraphMargin, 10) \
    X(AboutTextMargin, aboutTextMargin, 20) \
    X(AboutGlyphSize, aboutGlyphSize, 32) \
    X(AboutGlyphSpacing, aboutGlyphSpacing, 20) \
    X(PlaceholderFontSize, placeholderFontSize, 18) \
    X(TabIndicatorHeight, tabIndicatorHeight, 3) \
    X(SearchBarHeight, searchBarHeight, 44) \
    X(SearchBarPadding, searchBarPadding, 8) \
    X(DetailsMargin, detailsMargin, 20) \
    X(DetailsIndent, detailsIndent, 15) \
    X(DetailsIconColumnWidth, detailsIconColumnWidth, 18) \
    X(DetailsColumnSpacing, detailsColumnSpacing, 6) \
    X(DetailsGroupEndHeight, detailsGroupEndHeight, 45) \
    X(ProjectRowHeight, projectRowHeight, 95) \
    X(ProjectRowMargin, projectRowMargin, 10) \
    X(ProjectRowIconColumnWidth, projectRowIconColumnWidth, 110) \
    X(ProjectRowBadgeSize, projectRowBadgeSize, 66) \
    X(ProjectRowIconFontSize, projectRowIconFontSize, 24) \
    X(TreeRowHeight, treeRowHeight, 44) \
    X(TreeIndent, treeIndent, 24) \
    X(TreeIconColumnWidth, treeIconColumnWidth, 40) \
    X(TreeSubSystemIconFontSize, treeSubSystemIconFontSize, 16) \
    X(TreeNameFontSize, treeNameFontSize, 20)
// clang-format on
