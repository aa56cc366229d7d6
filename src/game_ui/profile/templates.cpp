/*
 * Builds the profile window and the avatar selection window, and fills the public references that
 * their classes work through. The profile is a main dialog with three hidden panels over it: the
 * account menu, the name form and the delete question. Each panel's root, opening button and
 * closing button may be set in different functions, so the window is ready only when its whole
 * builder has run. Animator flags are given by name here, and the names must agree with those
 * stored in the classes.
 */
#include "foundation/widgets/gradient_image.h"
#include "game_ui/lobby/scroll_gradient.h"
#include "game_ui/profile/avatar_selection_window.h"
#include "game_ui/profile/player_window.h"
#include "kit/motion.h"
#include "state/client_catalogs/resource_icons.h"
#include "windows/framework/dressing.h"

namespace {

using kit::Tone;

/// A small dialog over the profile, hidden until it is wanted.
kit::DialogParts BuildSubPanel(PlayerWindow& window, const char* titleKey, Tone tone, Ref<SceneObject>& root) {
    // Stacked on the window itself and not in the dialog's body, so the panel covers the profile.
    // The node is handed out through root because showing or hiding it is what opens or closes the
    // panel.
    auto& holder = kit::Stack(window).Hidden();
    root = holder.Node();
    const auto dialog = kit::Dialog(holder, titleKey, tone);
    dialog.frame.Width(880);
    return dialog;
}

void BuildIdentity(PlayerWindow& window, ui::Box& body) {
    auto& card = kit::Card(body).Row(32).Padding(28);
    auto& portrait = kit::Disc(card, kit::palette::kSky, 240);
    window._avatar = kit::Icon(portrait, {}, 176);
    window._changeAvatar = {kit::HitArea(portrait).Named("ChangeAvatar")};
    kit::Icon(kit::Disc(portrait, kit::palette::kInform, 76).Pin(kit::anchor::kBottomRight), kit::icons::kRefresh, 38);

    auto& column = kit::Column(card, kit::kSmallGap).Grow();
    // Markup is off, so a name holding tags is shown as typed.
    window._name = kit::Title(column).Left().Markup(false);
    // Opens the form that BuildNameForm makes later. LobbyUser must already be on the window, as
    // this writes into it.
    window._user->_changeNameMenu._enable = kit::Button(column, Tone::Inform, "✏️", "ui_rename");
}

void BuildBalance(PlayerWindow& window, ui::Box& body) {
    auto& card = kit::Card(body).Row(kit::kGap).Padding(28, 20);
    kit::Icon(card, Global<ResourceIcons>()[CurrencyTypeExtentions::GetResourceId(CurrencyType::neut)]);
    window._neutronium = kit::Title(card).Left().Grow();
    window._withdraw = kit::Button(card, Tone::Premium, "ui_withdraw");
}

void BuildLinking(PlayerWindow& window, ui::Box& body) {
    auto& well = kit::Well(body).Padding(28);
    // Held as references that the callback below copies, because it runs long after this function
    // has returned.
    const Ref<ui::Text> status = kit::Paragraph(well);
    const Ref<ui::Button> link = kit::Button(well, Tone::Confirm, "✉️", "ui_link_email");
    window._linkAccount = {link};
    // The same word as the flag's name below, which is how setting _linkState reaches the
    // callback: true shows the unlinked text and the button, false shows the linked text and hides
    // the button.
    window._linkState._name = "unlinked";
    window._linkState._animator = kit::motion::Flag(well, "unlinked", [=](bool unlinked) {
        status->SetKey(unlinked ? "ui_profile_unlinked" : "ui_profile_linked");
        link->SetActive(unlinked);
    });
}

void BuildAccountMenu(PlayerWindow& window) {
    const auto panel = BuildSubPanel(window, "ui_account", Tone::Inform, window._user->_subMenu._root);
    // The button that opens this menu is set in BuildPlayerWindow. LobbyUser::Init uses the root
    // and both buttons, so all three must be there by then.
    window._user->_subMenu._disable = panel.close;
    window._logOut = {kit::Button(panel.body, Tone::Inform, "🚪", "ui_log_out")};
    window._resetUser = {kit::Button(panel.body, Tone::Danger, "🗑️", "ui_delete_account")};
}

void BuildNameForm(PlayerWindow& window) {
    const auto panel = BuildSubPanel(window, "ui_rename", Tone::Inform, window._user->_changeNameMenu._root);
    window._user->_changeNameMenu._disable = panel.close;

    // NameField::OnCreate reads the input, the button and both labels, so the references below
    // have to be set before it runs.
    auto& field = window.Node().Add<NameField>();
    field._input = kit::Field(panel.body, "ui_name_placeholder");
    // Together with the minimum in NameField, this allows names of 6 to 20 characters. Cleaning
    // never lengthens the text, so it cannot push a name past the limit.
    field._input->_characterLimit = 20;
    field._change = kit::Button(panel.body, Tone::Confirm).Named("SaveName");
    // Both labels share one place on the button, and NameField::Verify enables one of them at a
    // time.
    auto& labels = kit::Stack(field._change).Grow();
    field._changeLabel = kit::OnDark(kit::Heading(labels, "ui_save"));
    field._invalidLabel = kit::OnDark(kit::Heading(labels, "ui_name_too_short"));
    window._user->_nameField = field;
}

void BuildQuestion(PlayerWindow& window) {
    auto& choice = window._popUpChoise;
    const auto panel = BuildSubPanel(window, "ui_delete_account", Tone::Danger, choice._root);
    // The text is left out here because PopUpChoise::Init sets it with each question.
    choice._label = kit::Heading(panel.body).ShrinkFloor(1);
    kit::Paragraph(panel.body, "ui_delete_account_text").SetColor(kit::palette::kMuted);
    auto& answers = kit::Row(panel.body);
    // The close button and the backdrop answer no as well, so leaving the panel in these ways
    // never deletes the account.
    choice._reject = {kit::Button(answers, Tone::Inform, "ui_no").Grow(), panel.close, panel.backdrop};
    choice._accept = kit::Button(answers, Tone::Danger, "ui_yes").Grow();
}

void BuildPlayerWindow(PlayerWindow& window) {
    const auto dialog = dress::Dialog(window, "ui_profile");
    window._exit = dialog.close;
    // Added before the sections are built, since BuildIdentity and the panels store their widgets
    // in it.
    window._user = window.Node().Add<LobbyUser>();

    BuildIdentity(window, dialog.body);
    BuildBalance(window, dialog.body);
    BuildLinking(window, dialog.body);
    auto& more = kit::Row(dialog.body);
    window._nfts = kit::Button(more, Tone::Rare, "🏛️", "ui_my_buildings").Grow();
    window._whiteParer = kit::Button(more, Tone::Card, "📖", "ui_whitepaper").Grow();
    window._user->_subMenu._enable = kit::Button(dialog.body, Tone::Card, "🔑", "ui_account");

    // The panels come after the body, so that they lie over it once shown.
    BuildAccountMenu(window);
    BuildNameForm(window);
    BuildQuestion(window);
}

// Builds one cell of the grid. The picture is left empty, and AvatarDisplay::Init supplies it.
void BuildAvatarDisplay(AvatarDisplay& display) {
    auto& card = kit::CardButton(display);
    display._select = card;
    display._image = kit::Icon(kit::Disc(card, kit::palette::kSky, 200), {}, 148);
    const Ref<ui::Image> mark = kit::Selection(card, kit::palette::kConfirm);
    // Must equal the name given to the flag below, or Select and Deselect would not reach the
    // mark.
    display._selectBool = "selected";
    display._animator = kit::motion::Flag(card, "selected", [mark](bool selected) { mark->SetActive(selected); });
}

/// A shadow under the list's top edge that deepens as the avatars scroll up beneath it.
void ShadeWhenScrolled(ui::ScrollView& list) {
    auto& gradient = list.Node().Add<ScrollGradient>();
    // One marker stays with the list's frame and the other moves with its content, so the distance
    // between them tells how far the list has scrolled.
    gradient._to = list.Child<ui::Box>().Pin(kit::anchor::kTop);
    gradient._from = list.Content().Child<ui::Box>().Pin(kit::anchor::kTop);
    auto& shade = list.Child<GradientImage>().DockTop().Height(28);
    shade._startColor = kit::palette::kInk.WithAlpha(0);
    shade._endColor = kit::palette::kInk.WithAlpha(0.22f);
    shade._angle = 90;
    gradient._group = shade;
}

void BuildAvatarSelectionWindow(AvatarSelectionWindow& window) {
    const auto dialog = dress::Dialog(window, "ui_choose_avatar");
    window._exit = dialog.close;
    auto& list = kit::List(dialog.body);
    // The pool makes its cells from this pair: the grid, three across, that they go into and the
    // function that builds each one.
    window._displays._toClone = {list.Content().Grid(3, kit::kGap), BuildAvatarDisplay};
    ShadeWhenScrolled(list);
    window._save = kit::Button(dialog.body, Tone::Confirm, "ui_save");
    // Matches the flag below. The flag changes just the button's colour; whether it can be pressed
    // is set in AvatarSelectionWindow::Save.
    window._readyToSave = "ready";
    window._animator = kit::motion::Flag(*window._save, "ready", [save = window._save](bool ready) {
        save->SetColor(kit::FaceColor(ready ? Tone::Confirm : Tone::Muted));
    });
}

// These objects tie each window class to its builder, which nothing else here calls.
const WindowTemplate<PlayerWindow> kPlayer(BuildPlayerWindow);
const WindowTemplate<AvatarSelectionWindow> kAvatarSelection(BuildAvatarSelectionWindow);

} // namespace
