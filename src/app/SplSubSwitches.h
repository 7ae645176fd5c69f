#pragma once
// The SPL and SUB page switches of the main window: each builds its page on
// first use and prepares it as it is shown.
namespace qlx {

class FormMDIControllo;
class FormSpl;
class FormSubForm;

void registraSwitchSplSub(FormMDIControllo &w);

// The pages, built and adopted on first use.
FormSpl *paginaSpl(FormMDIControllo &w);
FormSubForm *paginaSub(FormMDIControllo &w);

} // namespace qlx
