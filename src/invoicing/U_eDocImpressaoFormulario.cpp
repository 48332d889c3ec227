#include "invoicing/U_eDocImpressaoFormulario.h"

#include "edoc/U_eDocServidor_ImpressaoFormulario.h"
#include "invoicing/U_LayoutNotaFiscal.h"
#include "invoicing/U_eDocValidaNumeroNota.h"
#include "platform/rtl/ScopeExit.h"

namespace invoicing {

using platform::ui::Form;

void RegistraImpressaoFormularioEDoc() {
    edoc::FormularioImpressao().confirmarNumero = [](Form* dono, double numero) {
        auto* dialogo = Form::Create<TF_eDocValidaNumeroNota>(dono);
        F_eDocValidaNumeroNota = dialogo;
        rtl::ScopeExit libera{[dialogo] { dialogo->Free(); }};
        dialogo->v_numero_nota = numero;
        return dialogo->ShowModal() == platform::ui::mrOk;
    };
    // The list is only created for its printer service, never shown.
    edoc::FormularioImpressao().definirFormulario = [](const QString& nome, double largura, double altura) {
        auto* lista = Form::Create<TF_LayoutNotaFiscal>(nullptr);
        rtl::ScopeExit libera{[lista] { lista->Free(); }};
        lista->SetCustomForm(nome, largura, altura);
    };
}

}  // namespace invoicing
