#include "platform/scripted_host.h"

#include "platform/custom_form.h"

MsgResult ScriptedHost::MessageBox(MsgKind kind, MsgButtons buttons, const std::string& text)
{
    Boxes.push_back({kind, buttons, text});
    const OpenBox open(*this);
    if (WhileBoxOpen)
        WhileBoxOpen();
    if (Answers.empty())
        return DefaultButton(buttons);
    const MsgResult answer = Answers.front();
    Answers.pop_front();
    return answer;
}

std::optional<std::string> ScriptedHost::OpenFileDialog(const OpenDialogRequest& request)
{
    Dialogs.push_back(request);
    if (DialogAnswers.empty())
        return std::nullopt;
    auto answer = DialogAnswers.front();
    DialogAnswers.pop_front();
    return answer;
}

bool ScriptedHost::OpenDocument(const std::string& path)
{
    OpenedDocuments.push_back(path);
    return OpenDocumentSucceeds;
}

void ScriptedHost::ShowModal(TCustomForm& form)
{
    ModalForms.push_back(form.Name);
    form.Visible = true;
    if (WhileModalOpen)
        WhileModalOpen(form);
    form.Visible = false;
}
