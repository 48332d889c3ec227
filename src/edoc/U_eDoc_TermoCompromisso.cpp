// The commitment term of both e-document panels: the company's template printed for the loads
// of the ticked notes.
#include "edoc/U_ImprimeDocumento.h"
#include "edoc/U_ImprimeDocumento_SQL.h"
#include "edoc/U_PainelEDoc.h"
#include "edoc/U_PainelEDoc_Comum.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"

namespace edoc {

void imprimirTermoCompromisso(platform::db::Query& parametrosVendas, long long empresa, const std::function<void()>& selecionarNotas) {
    if (!parametrosVendas.Active()) {
        parametrosVendas.ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
        parametrosVendas.Open();
    }
    const platform::db::Field* modelo =
        parametrosVendas.IsEmpty() ? nullptr : &parametrosVendas.FieldByName(QStringLiteral("ID_DOCUMENTO_TERMO_COMPROMISSO"));
    if (!modelo || modelo->IsNull())
        platform::ui::Recusa(QStringLiteral("É necessário parametrizar o documento referente ao Termo de Compromisso nos Parâmetros "
                                            "Comerciais aba Faturamento. Verifique!"));
    const long long id = modelo->AsInteger();
    selecionarNotas();
    QStringList romaneios;
    platform::db::Sql cargas(Q_RomaneiosNotasSelecionadas_SQL, {});
    platform::db::Query& q = cargas.Open();
    for (q.First(); !q.Eof(); q.Next()) romaneios << q.Fields(0).AsString();
    if (romaneios.isEmpty()) return;
    auto* impressao = platform::ui::Form::Create<TF_ImprimeDocumento>(nullptr);
    rtl::ScopeExit libera{[impressao] { impressao->Free(); }};
    platform::db::Params parametros;
    parametros.add(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsString(romaneios.join(QStringLiteral("\r\n")));
    impressao->ImprimeDocumentoSemTela(id, parametros, impressao->B_Visualiza);
}

void TF_eDoc::btnTermoCompromissoClick(QObject*) {
    imprimirTermoCompromisso(*Q_ParametrosVendas, empresaAtiva(), [this] { selecionarNFe(); });
}

}  // namespace edoc
