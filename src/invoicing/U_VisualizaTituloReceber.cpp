#include "invoicing/U_VisualizaTituloReceber.h"

#include <QScopeGuard>

#include "frame/U_Telas.h"
#include "platform/ui/Screens.h"

namespace invoicing {

using namespace platform::ui;

void VisualizaTituloReceber(TelaTitulosReceber& tela) {
    auto religa = qScopeGuard([&tela] { tela.Timer().SetEnabled(true); });
    const QVariant empresa = tela.Empresa().FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger();
    const QVariant chave = tela.Titulo().FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value();
    Form* f = ScreenRegistry::Create(QString::fromLatin1(velmo::telas::kTituloReceberNovo), tela.Tela());
    auto* lista = dynamic_cast<velmo::telas::ListaTitulosReceber*>(f);
    if (!lista) {
        if (f) f->Free();
        return ScreenRegistry::NotAvailable();
    }
    auto libera = qScopeGuard([f] { f->Free(); });
    lista->ConsultaTitulo({empresa, chave});
}

}  // namespace invoicing
