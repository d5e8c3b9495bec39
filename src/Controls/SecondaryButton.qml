import Vontarel.Themes

// The other choice beside the primary one: outlined in the brand blue on the page colour.
DialogButton {
    fillColor: Theme.basePageColor
    textColor: Theme.vontarelBlue
    borderColor: Theme.vontarelBlue
}
