#pragma once
// The manifests' PDF preview of both e-document panels: the DAMDFE of each printable ticked
// manifest (closed, authorised or cancelled, or issued in contingency in any state), merged in
// order into one "MDFe" + ddmmyyyyhhmmss + ".pdf" file and opened; the others named in a warning
// after the merged file is open. The in-process panel makes each DAMDFE with its MDF-e component
// from the stored XML (or the component's "-mdfe.xml" file, then stored on that manifest); the
// document-server panel downloads the one the server renders, only from the server's own address.

namespace edoc {

class TF_eDoc;
class TF_eDoc_Nativo;

void previewMDFe(TF_eDoc_Nativo& p);
void previewMDFe(TF_eDoc& p);

// The preview of both panels' manifest tabs; called at the library's start-up.
void RegistraPreviewMDFe();

}  // namespace edoc
