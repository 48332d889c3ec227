// The expedition file's formatters under the document-server panel's names: the one writer
// both panels share does the work.
#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDoc_Nativo_Expedicao.h"
#include "platform/db/DataSet.h"

namespace edoc {

QString TF_eDoc::retornaFormatoLayoutExpedicao(long long id_layout) { return retornarFormatoArquivoLayout(id_layout); }
QString TF_eDoc::formataNumeroMascara(const QString& mascara, const QString& numero) { return formatarNumeroMascara(mascara, numero); }
QString TF_eDoc::formataDataHoraMascara(const QString& dataHora, const QString& mascara) { return formatarDataMascara(dataHora, mascara); }
QString TF_eDoc::completarTexto(const QString& mascara, const QString& valor) { return formatarTextoTamanho(mascara, valor); }

bool TF_eDoc::FormataCampoLayoutExpedicao(platform::db::Query& dados, const QString& tipo, long long id_layout, const QString& arquivo) {
    // Only the text kinds are this step's; the writer makes JSON and CSV itself.
    static const QStringList kTexto{QStringLiteral("T"), QStringLiteral("P"), QStringLiteral("F"), QStringLiteral("I")};
    // Writing logs nothing: its failures are raised to the writer, which logs them.
    ArquivoLayoutExpedicao escritor([](const QString&, TColor) {}, QString());
    return escritor.FormataCampoLayoutExpedicao(dados, kTexto.contains(tipo.toUpper()) ? tipo : QStringLiteral("-"), id_layout, arquivo);
}

}  // namespace edoc
