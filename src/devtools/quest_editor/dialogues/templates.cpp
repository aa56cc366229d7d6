/*
 * Builds the widgets of the dialogue editor and puts them into the fields of the components that
 * use them. AddDialogsDisplay makes the popup with a side column and a page, and AddDialogDisplay
 * fills the page. BuildSpeech and BuildFork are stored as templates instead of being run for the
 * screen itself; the speech lists instantiate them, one for each row.
 */
#include "devtools/forms/form.h"
#include "devtools/quest_editor/dialogues/dialogs_display.h"

namespace Core::Quests::Tools {

namespace form = devtools::form;
using kit::Tone;

namespace {

LocalizedTextDisplay& AddLocalizedText(ui::Parent parent, std::string name) {
    // The component sits on the row's own node, so the fields added to it below line up beside
    // each other. The key keeps its width and the text takes what is left.
    auto& text = kit::Row(parent, kit::kSmallGap).Node().Add<LocalizedTextDisplay>();
    text._key = form::Field(text, name + " key").Width(380);
    text._fallbackText = form::Field(text, name + " text").Width(0).Grow();
    return text;
}

SpeechesDisplay& AddSpeeches(ui::Parent parent) {
    auto& list = kit::Column(parent, kit::kSmallGap).Node().Add<SpeechesDisplay>();
    // Added before the buttons, so that new rows appear above them.
    list._root = kit::Column(list, kit::kSmallGap).Node();
    auto& buttons = kit::Row(list, kit::kSmallGap);
    list._addSpeech = form::Button(buttons, Tone::Inform, "Add line");
    list._addFork = form::Button(buttons, Tone::Rare, "Add fork");
    return list;
}

void BuildSpeech(SpeechDisplay& speech) {
    auto& card = kit::Well(speech).Column(kit::kSmallGap).Padding(20);
    auto& choices = kit::Row(card, kit::kSmallGap).AlignChildren(ui::Align::Start);
    speech._person = AddDropdown(choices, "Person");
    speech._background = AddDropdown(choices, "Background");
    speech._destroySelf = form::IconButton(choices, Tone::Danger, kit::icons::kClose, "Remove line");
    speech._replic = AddLocalizedText(card, "Line");
}

void BuildFork(ForkDislpay& fork) {
    auto& card = kit::Card(fork).Column(kit::kSmallGap).Padding(20);
    auto& head = kit::Row(card);
    kit::Tag(head, Tone::Rare, "Fork");
    kit::Spacer(head);
    fork._destroySelf = form::IconButton(head, Tone::Danger, kit::icons::kClose, "Remove fork");
    // Fixes the branch count of every fork row built from this template; ForkDislpay::Init throws
    // for a fork of another size.
    for (int index = 0; index < Fork::kDefaultBranches; ++index) {
        auto& branch = kit::Column(card, kit::kSmallGap).Node().Add<BranchDisplay>();
        branch._answer = AddLocalizedText(branch, "Answer");
        // The new list has buttons but no rows, so building ends here, although a list may hold
        // further forks. The padding sets the branch's lines off from its answer.
        branch._speeches = AddSpeeches(kit::Stack(branch).Padding({80, 0, 0, 0}));
        fork._branches.emplace_back(branch);
    }
}

// The component sits on the side's node while its widgets lie on the page. Hiding _root therefore
// hides the page content and leaves the component's own node as it is.
DialogDisplay& AddDialogDisplay(ui::Box& side, ui::Box& page) {
    auto& root = kit::Column(page).Grow().Shrink().Hidden();
    auto& dialog = side.Node().Add<DialogDisplay>();
    dialog._root = root.Node();

    auto& head = kit::Row(root).AlignChildren(ui::Align::Start);
    dialog._id = kit::Title(head).Height(88);
    dialog._name = form::Field(head, "Dialogue name").Width(0).Grow();
    dialog._previewPerson = AddDropdown(head, "Preview person");
    dialog._ignore = form::SwitchLine(head, "Never played");
    dialog._save = form::Button(head, Tone::Confirm, "Save");
    dialog._hide = form::Button(head, Tone::Paper, "Hide");
    dialog._speeches = AddSpeeches(kit::List(root).Content());
    return dialog;
}

} // namespace

DialogsDisplay& AddDialogsDisplay(ui::Box& screen, std::shared_ptr<DialogsData> dialogs) {
    const auto [root, header, body] = form::Popup(screen, "Dialogue editor");
    auto& display = root.Node().Add<DialogsDisplay>();
    display._data = std::move(dialogs);
    display._root = root.Node();
    // The functions themselves are assigned here, not called: each row gets its widgets when a
    // list instantiates the template.
    display._speech = BuildSpeech;
    display._fork = BuildFork;
    kit::Spacer(header);
    display._hide = form::Button(header, Tone::Confirm, "Save and close");

    auto& side = kit::Column(body).Width(760);
    display._add = form::Button(side, Tone::Inform, "New dialogue");
    display._dialogSelection = AddDropdown(kit::Row(side), "Chosen dialogue");
    kit::Caption(side,
                 "The game shows the translation of a line's key. Its text is shown when the key is empty or has none.")
        .Left()
        .ShrinkFloor(1);
    // Starts hidden and takes no part in the layout until there is something to say.
    auto& notice = kit::Card(side).SetColor(kit::FaceColor(Tone::Danger)).Padding(24, 16).Hidden();
    display._notice = notice.Node();
    // With markup off, tags in the message are shown as plain characters.
    display._noticeText = kit::OnDark(kit::Label(notice)).Markup(false).Left().ShrinkFloor(1);
    // Takes both columns: the side for the component, and for its widgets a page as wide as the
    // side column leaves.
    display._unitDisplay = AddDialogDisplay(side, kit::Column(body).Width(0).Grow());
    return display;
}

} // namespace Core::Quests::Tools
