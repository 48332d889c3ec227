#include "invoicing/U_VisualizaTituloReceber.h"

#include <QScopeGuard>

#include "frame/U_Telas.h"
#include "platform/ui/Screens.h"

namespace invoicing {

using namespace platform::ui;

void VisualizaTituloReceber(TelaTitulosReceber& tela) {
    auto religa = qScopeGuard([&tela] { tela.Timer().SetEnabled(true); });
    VisualizaTituloReceber(tela.Tela(), tela.Empresa().FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger(),
                           tela.Titulo().FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value());
}

void VisualizaTituloReceber(Form* dono, const QVariant& empresa, const QVariant& chave) {
    Form* f = ScreenRegistry::Create(QString::fromLatin1(velmo::telas::kTituloReceberNovo), dono);
    auto* lista = dynamic_cast<velmo::telas::ListaTitulosReceber*>(f);
    if (!lista) {
        if (f) f->Free();
        return ScreenRegistry::NotAvailable();
    }
    auto libera = qScopeGuard([f] { f->Free(); });
    lista->ConsultaTitulo({empresa, chave});
}

}  // namespace invoicing
