#pragma once
// The two e-document panels as the slip service and the billing run use them: the in-process
// panel (U_eDoc_Nativo) and the document-server panel, whose issuing comes later.
#include <QString>

#include "edoc/U_PainelEDoc_Base.h"
#include "edoc/U_eDoc_Nativo.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace edoc {

class TF_eDoc : public platform::ui::Form, public TPainelEDoc {
    Q_OBJECT
public:
    explicit TF_eDoc(Form* owner = nullptr);

    platform::ui::Memo* mmLog;

    void exibirLog(const QString& texto, TColor cor) override;
    bool Exibindo() const override { return isVisible(); }
};

extern platform::ui::GlobalForm<TF_eDoc> F_eDoc;

// The panel whose log takes the lines of a run: the document-server panel when it exists, else
// the in-process one; null when neither exists.
TPainelEDoc* PainelLog();

}  // namespace edoc
