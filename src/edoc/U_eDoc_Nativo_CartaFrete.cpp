// The freight letter of the subcontracted CT-e ticked in either panel: printed once, recorded as
// emitted, and reprinted afterwards only by the users listed for it.
#include <QPushButton>

#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_Comprovante.h"
#include "edoc/U_eDoc_Nativo_Comprovante_SQL.h"
#include "edoc/U_eDocServidor_CartaFrete_SQL.h"
#include "frame/U_VELMO.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"

namespace edoc {

using platform::db::DataSet;

using namespace platform::ui;
using platform::db::Query;
using platform::db::Sql;

namespace {

// "Reimpressão de Carta frete": the question and the draft-mode box.
class TF_ReimpressaoCartaFrete : public Form {
public:
    explicit TF_ReimpressaoCartaFrete(Form* owner, const QString& pergunta) : Form(owner) {
        setObjectName(QStringLiteral("F_ReimpressaoCartaFrete"));
        setWindowTitle(QStringLiteral("Reimpressão de Carta frete"));
        // A confirmation box 150 high with the draft box under the question.
        setFixedSize(420, 150);
        lblPergunta = new Label(this, QStringLiteral("lblPergunta"), pergunta);
        lblPergunta->setWordWrap(true);
        lblPergunta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        lblPergunta->setGeometry(8, 8, 404, 84);
        chkRascunho = new CheckBox(this, QStringLiteral("chkRascunho"), QStringLiteral("Modo Rascunho."));
        chkRascunho->SetChecked(true);
        chkRascunho->setGeometry(8, 100, 300, 20);
        btnSim = new Button(this, QStringLiteral("btnSim"), QStringLiteral("&Sim"));
        btnNao = new Button(this, QStringLiteral("btnNao"), QStringLiteral("&Não"));
        btnSim->setGeometry(250, 122, 75, 25);
        btnNao->setGeometry(335, 122, 75, 25);
        btnSim->OnClick = [this](QObject*) { SetModalResult(mrYes); };
        btnNao->OnClick = [this](QObject*) { SetModalResult(mrNo); };
    }
    Label* lblPergunta;
    CheckBox* chkRascunho;
    Button *btnSim, *btnNao;
};

}  // namespace

void registrarEmissaoCartaFrete(long long sequencial_carta_frete) {
    Sql(qryImpressaocartaFrete_SQL, {{"sequencial_carta_frete", sequencial_carta_frete}}).Exec();
}

void TF_eDoc_Nativo::registrarEmissaoCartaFrete(long long sequencial_carta_frete) { edoc::registrarEmissaoCartaFrete(sequencial_carta_frete); }

namespace {

QList<long long> cartasDe(Query& q) {
    QList<long long> cartas;
    for (q.First(); !q.Eof(); q.Next()) cartas << q.FieldByName(QStringLiteral("SEQUENCIAL_CARTA_FRETE")).AsInteger();
    return cartas;
}

// The emissions of the letters that went out, all or none.
void registraEmissoes(const QList<long long>& cartas) {
    platform::db::NaTransacaoDoChamador(platform::db::Database::byName(QStringLiteral("Data_Base")), [&] {
        for (long long c : cartas) registrarEmissaoCartaFrete(c);
    });
}

}  // namespace

bool verificarCabecalhoCartaFrete(long long codigo_empresa) {
    return Sql(VerificarCabecalhoCartaFrete_SQL, {{"empresa", codigo_empresa}}).Open().FieldByName(QStringLiteral("QTD")).AsInteger() > 0;
}

bool TF_eDoc_Nativo::verificarCabecalhoCartaFrete(long long codigo_empresa) { return edoc::verificarCabecalhoCartaFrete(codigo_empresa); }

void RelatoriosNativo::imprimirCartaFreteImpressa(bool p_imprimir) {
    ppCartaFrete.DataSet = &Q_CartaFreteImpressa;
    rtl::ScopeExit volta{[this] {
        ppCartaFrete.DataSet = &Q_CartaFrete;
        cartaSemValor = false;
    }};
    emite(ppCartaFrete, !p_imprimir);
}

void RelatoriosNativo::reimprimirCartaFrete(bool p_imprimir) {
    Query& cartas = Q_CartaFreteImpressa;
    if (!cartas.Active()) cartas.Open();
    if (cartas.IsEmpty()) return;
    // 1.-2. A user not listed for second copies gets them marked as having no value.
    if (Sql(UsuarioReimpressaoCartaFrete_SQL, {}).Open().FieldByName(QStringLiteral("QTD")).AsInteger() == 0) {
        cartaSemValor = true;
        return imprimirCartaFreteImpressa(p_imprimir);
    }
    // 3.
    QStringList numeros;
    for (cartas.First(); !cartas.Eof(); cartas.Next()) {
        // The letter's number as a number ("#0"): its padding zeros left out.
        const QString numero = cartas.FieldByName(QStringLiteral("NUMERO_CARTA_FRETE")).AsString().trimmed();
        bool ok = false;
        const long long n = numero.toLongLong(&ok);
        numeros << (ok ? rtl::FormatFloat(QStringLiteral("#0"), n) : numero);
    }
    auto* dialogo = Form::Create<TF_ReimpressaoCartaFrete>(
        &painel_, QStringLiteral("Carta Frete  Nº [") + numeros.join(QStringLiteral(", ")) + QStringLiteral("] já impressa.") +
                      QStringLiteral("\r") + QStringLiteral("Deseja reimprimir?"));
    rtl::ScopeExit libera{[dialogo] { dialogo->Free(); }};
    // 4.
    if (dialogo->ShowModal() != mrYes) return;
    const bool rascunho = dialogo->chkRascunho->Checked();
    cartaSemValor = rascunho;
    // 5. A real second copy counts once it went out; a draft is not an emission.
    imprimirCartaFreteImpressa(p_imprimir);
    if (!rascunho) registraEmissoes(cartasDe(cartas));
}

void RelatoriosNativo::imprimeCartaFrete(bool p_imprimir) {
    // 1.
    velmo::LimpaClausulaIn(5);
    velmo::LimpaClausulaIn(6);
    habilitaBotoes_(false);
    rtl::ScopeExit habilita{[this] { habilitaBotoes_(true); }};
    Query* selecao = selecionarCTe_();
    // 2.
    if (!selecao || !selecao->Active() || selecao->IsEmpty()) Recusa(QStringLiteral("Nenhum Documento Selecionado para ser Impresso!"));
    // 3.
    QList<long long> impressas, novas;
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
        if (selecao->FieldByName(QStringLiteral("SITUACAO")).AsString() != QLatin1String("A") &&
            selecao->FieldByName(QStringLiteral("FORMA_EMISSAO")).AsInteger() == 1) {
            MessageDlg(QStringLiteral("O CT-e ") + selecao->FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString() +
                           QStringLiteral(" Não esta com situação Autorizada! Por favor Verifique."),
                       MsgDlgType::mtWarning, mbOK);
            continue;
        }
        (selecao->FieldByName(QStringLiteral("IMPRESSA")).AsInteger() == 1 ? impressas : novas)
            << selecao->FieldByName(QStringLiteral("ID_CTE")).AsInteger();
    }
    velmo::InsereClausulaInNumeros(5, impressas);
    velmo::InsereClausulaInNumeros(6, novas);
    // 4.
    Q_CartaFreteImpressa.Close();
    Q_CartaFreteImpressa.Open();
    Q_CartaFrete.Close();
    Q_CartaFrete.Open();
    // 5. The emissions are recorded once the letters went out, so a failed print leaves them
    // still to be printed for the first time.
    if (!Q_CartaFrete.IsEmpty()) {
        ppCartaFrete.DataSet = &Q_CartaFrete;
        cartaSemValor = false;
        emite(ppCartaFrete, !p_imprimir);
        registraEmissoes(cartasDe(Q_CartaFrete));
    }
    // 6.
    if (!Q_CartaFreteImpressa.IsEmpty()) reimprimirCartaFrete(p_imprimir);
}

void TF_eDoc_Nativo::imprimirCartaFreteImpressa(bool p_imprimir) { relatorios().imprimirCartaFreteImpressa(p_imprimir); }
void TF_eDoc_Nativo::reimprimirCartaFrete(bool p_imprimir) { relatorios().reimprimirCartaFrete(p_imprimir); }
void TF_eDoc_Nativo::imprimeCartaFrete(bool p_imprimir) { relatorios().imprimeCartaFrete(p_imprimir); }

void RelatoriosNativo::iniciaExecucaoCartas() {
    Q_CartaFrete.Close();
    Q_CartaFreteImpressa.Close();
}

void geraNotaEntradaCartaFrete(DataSet* primeiras, DataSet* reimpressas) {
    auto& db = platform::db::Database::byName(QStringLiteral("Data_Base"));
    // 1. First prints always; 2. reprints only while the letter has no entry note.
    QList<long long> ctes;
    if (primeiras && primeiras->Active())
        for (primeiras->First(); !primeiras->Eof(); primeiras->Next()) ctes << primeiras->FieldByName(QStringLiteral("ID_CTE")).AsInteger();
    if (reimpressas && reimpressas->Active())
        for (reimpressas->First(); !reimpressas->Eof(); reimpressas->Next())
            if (Sql(NotaEntradaDaCartaFreteServidor_SQL,
                    {{"sequencial_carta_frete", reimpressas->FieldByName(QStringLiteral("SEQUENCIAL_CARTA_FRETE")).AsInteger()}})
                    .Open()
                    .IsEmpty())
                ctes << reimpressas->FieldByName(QStringLiteral("ID_CTE")).AsInteger();
    for (long long id : ctes)
        platform::db::NaTransacaoDoChamador(db, [&] { Sql(GerarNotaEntradaCartaFrete_SQL, {{"id_cte", id}}).Exec(); });
}

void RelatoriosNativo::geraNotaEntradaCartaFrete() { edoc::geraNotaEntradaCartaFrete(&Q_CartaFrete, &Q_CartaFreteImpressa); }

}  // namespace edoc
