// The freight CT-e of the transport-management integration entered from the list's "Multi CTe"
// tab as purchase notes, without the clerk, through the hidden import screens.
#include "frame/MontagemTela.h"
#include "frame/U_NotaEntrada.h"
#include "frame/U_Telas.h"
#include "frame/U_VELMO.h"
#include "freight/U_MultiCTe.h"
#include "freight/U_MultiCTe_SQL.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Application.h"
#include "purchase/U_Nota_Entrada_Novo.h"
#include "purchase/U_Nota_Entrada_Novo_SQL.h"

#include <algorithm>

namespace purchase {

using namespace platform::ui;
using platform::db::Sql;

namespace {

QString fm(const char* t) { return QString::fromUtf8(t); }

// A closed or empty list counts as "not a complement", so the error log can ask this even when
// there is no current row.
bool complementar(platform::db::DataSet& lista) {
    return lista.Active() && !lista.IsEmpty() &&
           lista.FieldByName(QStringLiteral("TIPO")).AsString().toUpper() == QLatin1String("MULTICTE COMPLEMENTAR");
}

// The sequences the program asks for by name, and the sequence each one is here.
constexpr std::pair<const char*, const char*> kSequencias[] = {
    {"velmo_fis.sq_mdeconsultaretorno", "velmo_fis.sq_mdeconsultaretorno"},
    {"velmo_fis.sq_xmlnfe", "velmo_fis.sq_mde_xmlnfe"},
};

}  // namespace

// Wires the tab's button and grid and builds the small notice shown during an import. The notice
// starts hidden; btnImportarMultiCTEClick places it at each run, since the form may have been
// resized.
void TF_Nota_Entrada_Novo::criaMultiCTe() {
    Q_ParametroMultiCte = velmo::CriaConsulta(this, "Q_ParametroMultiCte", freight::Q_ParametroMultiCte_SQL);
    btnImportarMultiCTE->OnClick = [this](QObject* s) { btnImportarMultiCTEClick(s); };
    grd_MultiCTE->OnDblClick = [this](QObject* s) { view_MultiCTEDblClick(s); };
    pnlGerandoNota = new Panel(this, QStringLiteral("pnlGerandoNota"));
    pnlGerandoNota->SetCaption(fm("Aguarde, criando nota!"));
    SetColor(pnlGerandoNota, QColor(Qt::white));
    pnlGerandoNota->resize(250, 60);
    pnlGerandoNota->hide();
}

// Whether the entry concerns a complement is taken from the list's current row, so the list must
// still stand on the CT-e the message belongs to.
void TF_Nota_Entrada_Novo::GravaLogErroMultiCTE(qint64 FProtocoloIntegracao, const QString& FMessage) {
    freight::GravaLogErroMultiCTE(FProtocoloIntegracao, FMessage, complementar(*Q_MultiCTE));
}

// Receives the errors raised while the hidden import screens work without the clerk. It is handed
// to ImportaCTeSemUsuario and finds the CT-e through the list's current row.
void TF_Nota_Entrada_Novo::NotificarErroMultiCTE(QObject*, const std::exception& E) {
    try {
        GravaLogErroMultiCTE(Q_MultiCTE->FieldByName(QStringLiteral("PROTOCOLO_INTEGRACAO")).AsInteger(), ExceptionMessage(E));
    } catch (const std::exception& e) {
        // Nothing may leave the application's handler: what could not be kept goes to the log.
        AdicionaResultado(ExceptionMessage(E), 255);
        // The second line tells why the first error could not be stored.
        AdicionaResultado(ExceptionMessage(e), 255);
    }
}

void TF_Nota_Entrada_Novo::view_MultiCTEDblClick(QObject*) { btnPosicinarInconcistencia->Click(); }

// Runs one CT-e, the current row, through the checks and the import. Refusals and exceptions both
// end as text in the integration's log instead of a message box, and the list is searched again at
// the end.
void TF_Nota_Entrada_Novo::btnImportarMultiCTEClick(QObject*) {
    auto& l = *Q_MultiCTE;
    if (!l.Active() || l.IsEmpty()) return;
    // Read before the try block because its handlers need the protocol too.
    const qint64 protocolo = l.FieldByName(QStringLiteral("PROTOCOLO_INTEGRACAO")).AsInteger();
    try {
        // An empty message is logged ahead of the attempt; text follows when a check refuses the
        // CT-e or the import fails.
        GravaLogErroMultiCTE(protocolo, QString());
        // An empty result means "go on". The parameters are read only if this first check, made
        // with the CT-e's issue date, lets it through.
        QString parada = freight::ParadaImpostoAutomaticoMultiCTe(l.FieldByName(QStringLiteral("CTE_DATA_EMISSAO")).AsDateTime().date());
        if (parada.isEmpty()) {
            auto& p = *Q_ParametroMultiCte;
            p.Close();
            p.ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresaEscolhida());
            p.Open();
            const char* categoria = complementar(l) ? "MULTICTE_COMP_CATEGORIA" : "MULTICTE_CATEGORIA";
            // Complements have a category column of their own. A company without parameters gives
            // category 0, which the next check is handed together with the empty query. The value
            // is kept in the form because ImportaXmlMultiCTE reads it from there.
            id_categoria_MultiCTe = p.IsEmpty() ? 0 : p.FieldByName(QString::fromLatin1(categoria)).AsInteger();
            parada = freight::ParadaParametroMultiCTe(p, id_categoria_MultiCTe);
        }
        if (!parada.isEmpty()) {
            GravaLogErroMultiCTE(protocolo, parada);
        } else {
            // Centres the notice: on a form 1000 wide, the panel of 250 starts at 500 - 125 = 375.
            pnlGerandoNota->move(width() / 2 - pnlGerandoNota->width() / 2, height() / 2 - pnlGerandoNota->height() / 2);
            pnlGerandoNota->show();
            pnlGerandoNota->raise();
            // Painted at once, since the import that follows keeps the event loop from doing it.
            pnlGerandoNota->repaint();
            rtl::ScopeExit esconde{[this] { pnlGerandoNota->hide(); }};
            ImportaXmlMultiCTE(empresaEscolhida(), l.FieldByName(QStringLiteral("CTE_CHAVE_ACESSO")).AsString(),
                               l.FieldByName(QStringLiteral("NNF")).Value());
        }
    } catch (const rtl::EAbort&) {
        // An abort carries no reason for the user, so it gets a fixed text.
        GravaLogErroMultiCTE(protocolo, fm("Operation aborted"));
    } catch (const std::exception& e) {
        GravaLogErroMultiCTE(protocolo, ExceptionMessage(e));
    }
    // Reached after success, refusal and failure alike, because both handlers above swallow their
    // exception.
    btnLocalizaClick(btnLocaliza);
}

// Depends on btnImportarMultiCTEClick having opened the parameters and set the category, and on
// the list standing on the CT-e. Its exceptions go back there to be logged.
void TF_Nota_Entrada_Novo::ImportaXmlMultiCTE(const QVariant& CodigoEmpresa, const QString& ChaveAcesso, const QVariant& nNF) {
    Q_UNUSED(nNF);
    Q_ParametrosEDoc->Close();
    Q_ParametrosEDoc->Open();
    codEmpresa = CodigoEmpresa;
    auto& l = *Q_MultiCTE;
    if (l.FieldByName(QStringLiteral("CTE_XML")).IsNull())
        throw rtl::Exception(fm("Erro ao importar XML do CTe: Chave de Acesso: ") + ChaveAcesso + fm(" não encontrada!"));
    const QString xml = l.FieldByName(QStringLiteral("CTE_XML")).AsString();
    QString versao;
    try {
        // The abort of the import screen is turned into an ordinary exception here. Left as it is,
        // the caller would log a bare "Operation aborted" without the access key. The version
        // returned goes on to ImportaCTeSemUsuario.
        versao = CriaTelaImportacaoCTe(xml, QStringLiteral("CTE"), l.FieldByName(QStringLiteral("ID_MDECONSULTARETORNO")).Value());
    } catch (const rtl::EAbort&) {
        throw rtl::Exception(fm("Erro ao importar XML: Operation aborted - Chave de Acesso: ") + ChaveAcesso);
    } catch (const std::exception& e) {
        throw rtl::Exception(fm("Erro ao importar XML: ") + ExceptionMessage(e) + fm(" - Chave de Acesso: ") + ChaveAcesso);
    }

    velmo::telas::ImportaXmlCTe pedido;
    pedido.codigoEmpresa = CodigoEmpresa.toLongLong();
    pedido.ufEmpresa = Q_ParametrosEDoc->FieldByName(QStringLiteral("UF")).AsString();
    pedido.chaveAcesso = ChaveAcesso;
    pedido.especie = QStringLiteral("CTE");
    pedido.xml = xml;
    // The note enters on the day the carrier issued the CT-e.
    pedido.dataEmissao = l.FieldByName(QStringLiteral("CTE_DATA_EMISSAO")).AsDateTime().date();
    // A CT-e issued on 5 March and imported on 20 March enters on 5 March.
    pedido.dataEntrada = pedido.dataEmissao;
    pedido.categoriaEntrada = id_categoria_MultiCTe;
    freight::PreencheContaMultiCTe(pedido, *Q_ParametroMultiCte);
    velmo::ImportaCTeSemUsuario(this, versao, pedido, [this](QObject* s, const std::exception& e) { NotificarErroMultiCTE(s, e); });
}

// The name is looked up in the fixed table without regard to case, and the table's second entry is
// what reaches the statement: "velmo_fis.sq_xmlnfe" draws from velmo_fis.sq_mde_xmlnfe. The value
// comes back as text.
QString TF_Nota_Entrada_Novo::ProximoValorSequence(const QString& sequence) {
    const auto* s = std::find_if(std::begin(kSequencias), std::end(kSequencias),
                                 [&](const auto& p) { return sequence.compare(QLatin1String(p.first), Qt::CaseInsensitive) == 0; });
    try {
        // Thrown inside the try on purpose of the common wording: an unknown name gets the same
        // prefix as a failing statement.
        if (s == std::end(kSequencias)) throw rtl::Exception(fm("sequência desconhecida: ") + sequence);
        return Sql(ProximoValorSequence_SQL, {{"SEQUENCIA", QString::fromLatin1(s->second)}}).Text();
    } catch (const std::exception& e) {
        throw rtl::Exception(fm("Erro ao criar a sequence: ") + ExceptionMessage(e));
    }
}

}  // namespace purchase
