// The freight letter of the subcontracted CT-e ticked in the panel: printed once, recorded as
// emitted, and reprinted afterwards only by the users listed for it.
#include <QGridLayout>
#include <QPushButton>

#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_Comprovante.h"
#include "edoc/U_eDoc_Nativo_Comprovante_SQL.h"
#include "frame/U_VELMO.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"

namespace edoc {

using namespace platform::ui;
using platform::db::Query;
using platform::db::Sql;
using platform::print::BandaRelatorio;
using platform::print::ElementoRelatorio;
using platform::print::Relatorio;
using platform::print::TipoBanda;

namespace {

// "Reimpressão de Carta frete": the question and the draft-mode box.
class TF_ReimpressaoCartaFrete : public Form {
public:
    explicit TF_ReimpressaoCartaFrete(Form* owner, const QString& pergunta) : Form(owner) {
        setObjectName(QStringLiteral("F_ReimpressaoCartaFrete"));
        setWindowTitle(QStringLiteral("Reimpressão de Carta frete"));
        auto* l = new QGridLayout(this);
        lblPergunta = new Label(this, QStringLiteral("lblPergunta"), pergunta);
        l->addWidget(lblPergunta, 0, 0, 1, 2);
        chkRascunho = new CheckBox(this, QStringLiteral("chkRascunho"), QStringLiteral("Modo Rascunho."));
        chkRascunho->SetChecked(true);
        l->addWidget(chkRascunho, 1, 0, 1, 2);
        btnSim = new Button(this, QStringLiteral("btnSim"), QStringLiteral("&Sim"));
        btnNao = new Button(this, QStringLiteral("btnNao"), QStringLiteral("&Não"));
        l->addWidget(btnSim, 2, 0);
        l->addWidget(btnNao, 2, 1);
        btnSim->OnClick = [this](QObject*) { SetModalResult(mrYes); };
        btnNao->OnClick = [this](QObject*) { SetModalResult(mrNo); };
    }
    Label* lblPergunta;
    CheckBox* chkRascunho;
    Button *btnSim, *btnNao;
};

ElementoRelatorio& rotuloCF(BandaRelatorio& b, double left, double top, double width, const QString& texto, double tamanho = 8,
                            bool negrito = false) {
    ElementoRelatorio e = ElementoRelatorio::Em(ElementoRelatorio::Rotulo, left, top, width, texto);
    e.tamanhoFonte = tamanho;
    e.negrito = negrito;
    return b.adiciona(e);
}

ElementoRelatorio& campoCF(BandaRelatorio& b, double left, double top, double width, const char* campo, const QString& antes = {},
                           const QString& formato = {}) {
    ElementoRelatorio e = ElementoRelatorio::Em(ElementoRelatorio::Campo, left, top, width, antes);
    e.campo = QString::fromLatin1(campo);
    e.formato = formato;
    e.tamanhoFonte = 8;
    return b.adiciona(e);
}

}  // namespace

void RelatoriosNativo::montaCartaFrete() {
    Relatorio& r = ppCartaFrete;
    r.setObjectName(QStringLiteral("ppCartaFrete"));
    r.DataSet = &Q_CartaFrete;
    r.Titulo = QStringLiteral("Carta Frete");
    const double w = r.LarguraBanda();
    const QString dinheiro = QStringLiteral("#,0.00");

    auto& cab = r.adicionaBanda(TipoBanda::CabecalhoGrupo, QStringLiteral("ppGroupHeaderCarta"), 70);
    cab.campoGrupo = QStringLiteral("SEQUENCIAL_CARTA_FRETE");
    cab.novaPaginaAntes = true;
    rotuloCF(cab, 0, 0, w - 220, QStringLiteral("CARTA FRETE"), 14, true);
    campoCF(cab, w - 220, 0, 220, "NUMERO_CARTA_FRETE", QStringLiteral("Nº ")).negrito = true;
    ElementoRelatorio rascunho = ElementoRelatorio::Em(ElementoRelatorio::Rotulo, w - 220, 18, 220, QStringLiteral("RASCUNHO"));
    rascunho.nome = QStringLiteral("lblRascunho");
    rascunho.negrito = true;
    rascunho.tamanhoFonte = 12;
    rascunho.cor = Qt::red;
    rascunho.OnPrint = [this](ElementoRelatorio& e) { e.visivel = cartaRascunho; };
    cab.adiciona(rascunho);
    campoCF(cab, 0, 22, w / 2, "EMITENTE_NOME").negrito = true;
    campoCF(cab, 0, 36, w / 2, "EMITENTE_CNPJ", QStringLiteral("CNPJ: "));
    campoCF(cab, w / 2, 36, w / 2, "EMITENTE_IE", QStringLiteral("IE: "));
    campoCF(cab, 0, 50, w / 2, "EMITENTE_ENDERECO");
    campoCF(cab, w / 2, 50, w / 2, "EMITENTE_CEP_CIDADE");

    auto& det = r.adicionaBanda(TipoBanda::Detalhe, QStringLiteral("ppDetailCarta"), 470);
    double y = 0;
    const auto secao = [&](const QString& titulo) {
        rotuloCF(det, 0, y, w, titulo, 9, true);
        y += 16;
    };
    secao(QStringLiteral("CT-e"));
    campoCF(det, 0, y, 150, "NUMERO_DOCUMENTO", QStringLiteral("Número: "));
    campoCF(det, 160, y, 80, "SERIE", QStringLiteral("Série: "));
    campoCF(det, 250, y, 160, "DATA_EMISSAO", QStringLiteral("Emissão: "));
    campoCF(det, 420, y, w - 420, "REGISTRO_CIOT", QStringLiteral("CIOT: "));
    y += 14;
    campoCF(det, 0, y, w, "CHAVE_ACESSO", QStringLiteral("Chave: "));
    y += 18;
    secao(QStringLiteral("Tomador"));
    campoCF(det, 0, y, w / 2, "TOMADOR_NOME");
    campoCF(det, w / 2, y, w / 4, "TOMADOR_CNPJ", QStringLiteral("CNPJ: "));
    campoCF(det, 3 * w / 4, y, w / 4, "TOMADOR_IE", QStringLiteral("IE: "));
    y += 14;
    campoCF(det, 0, y, w / 2, "TOMADOR_ENDERECO");
    campoCF(det, w / 2, y, w / 2, "TOMADOR_CIDADE");
    y += 18;
    secao(QStringLiteral("Contratado"));
    campoCF(det, 0, y, w / 2, "SUBCONTRATADO_NOME");
    campoCF(det, w / 2, y, w / 4, "SUBCONTRATADO_CPF_CNPJ", QStringLiteral("CPF/CNPJ: "));
    campoCF(det, 3 * w / 4, y, w / 4, "SUBCONTRATADO_RG_IE", QStringLiteral("RG/IE: "));
    y += 14;
    campoCF(det, 0, y, w / 2, "SUBCONTRATADO_ENDERECO");
    campoCF(det, w / 2, y, w / 4, "SUBCONTRATADO_CIDADE");
    campoCF(det, 3 * w / 4, y, w / 4, "SUBCONTRATADO_TELEFONE", QStringLiteral("Fone: "));
    y += 18;
    secao(QStringLiteral("Motorista"));
    campoCF(det, 0, y, w / 2, "MOTORISTA_NOME");
    campoCF(det, w / 2, y, w / 4, "MOTORISTA_CPF", QStringLiteral("CPF: "));
    campoCF(det, 3 * w / 4, y, w / 4, "MOTORISTA_CNH", QStringLiteral("CNH: "));
    y += 18;
    secao(QStringLiteral("Veículos"));
    for (int v = 1; v <= 4; ++v) {
        const QByteArray codigo = "VEICULO" + QByteArray::number(v) + "_CODIGO";
        const QByteArray placa = "VEICULO" + QByteArray::number(v) + "_PLACA";
        const QByteArray uf = "VEICULO" + QByteArray::number(v) + "_UF";
        const double x = (v - 1) * w / 4;
        campoCF(det, x, y, w / 4, placa.constData());
        campoCF(det, x, y + 14, w / 4, uf.constData());
        campoCF(det, x, y + 28, w / 4, codigo.constData());
    }
    y += 46;
    secao(QStringLiteral("Carga"));
    campoCF(det, 0, y, w / 2, "EXPEDIDOR", QStringLiteral("Origem: "));
    campoCF(det, w / 2, y, w / 2, "RECEBEDOR", QStringLiteral("Destino: "));
    y += 14;
    campoCF(det, 0, y, w / 2, "PRODUTO_PREDOMINANTE", QStringLiteral("Produto: "));
    campoCF(det, w / 2, y, w / 4, "QUANTIDADE_CARGA", QStringLiteral("Quantidade: "));
    campoCF(det, 3 * w / 4, y, w / 4, "VALOR_CARGA", QStringLiteral("Valor: "), dinheiro);
    y += 14;
    campoCF(det, 0, y, w, "NOTA_FISCAL", QStringLiteral("Notas fiscais: "));
    y += 18;
    secao(QStringLiteral("Valores"));
    const std::pair<const char*, const char*> valores[] = {
        {"Valor do frete", "TOTAL_SUBCONTRATACAO"}, {"Seguro", "VALOR_SEGURO"},       {"Pedágio", "VALOR_PEDAGIO"},
        {"INSS", "VALOR_INSS"},                     {"SEST/SENAT", "VALOR_SISTSENAT"}, {"IRRF", "VALOR_IRRF"},
        {"Adiantamento", "SUBCONTRATADO_ADIANTAMENTO"}, {"Outros descontos", "OUTROS_DESCONTOS"}};
    for (const auto& [titulo, campo] : valores) {
        rotuloCF(det, 0, y, 200, QString::fromUtf8(titulo));
        campoCF(det, 200, y, 120, campo, {}, dinheiro).alinhamento = Qt::AlignRight;
        y += 14;
    }
    rotuloCF(det, 0, y, 200, QStringLiteral("Saldo a receber"), 9, true);
    ElementoRelatorio& saldo = campoCF(det, 200, y, 120, "SALDO_RECEBER", {}, dinheiro);
    saldo.alinhamento = Qt::AlignRight;
    saldo.negrito = true;
    y += 30;
    rotuloCF(det, 0, y, w / 2, QStringLiteral("______________________________________"));
    rotuloCF(det, w / 2, y, w / 2, QStringLiteral("______________________________________"));
    y += 14;
    campoCF(det, 0, y, w / 2, "FUNCINARIO", QStringLiteral("Emitido por: "));
    campoCF(det, w / 2, y, w / 2, "SUBCONTRATADO_NOME", QStringLiteral("Contratado: "));
}

void TF_eDoc_Nativo::registrarEmissaoCartaFrete(long long sequencial_carta_frete) {
    Sql(qryImpressaocartaFrete_SQL, {{"sequencial_carta_frete", sequencial_carta_frete}}).Exec();
}

namespace {

QList<long long> cartasDe(Query& q) {
    QList<long long> cartas;
    for (q.First(); !q.Eof(); q.Next()) cartas << q.FieldByName(QStringLiteral("SEQUENCIAL_CARTA_FRETE")).AsInteger();
    return cartas;
}

}  // namespace

void TF_eDoc_Nativo::reimprimirCartaFrete(bool p_imprimir) {
    RelatoriosNativo& r = relatorios();
    Query& cartas = r.Q_CartaFreteImpressa;
    if (!cartas.Active()) cartas.Open();
    if (cartas.IsEmpty()) return;
    if (Sql(UsuarioReimpressaoCartaFrete_SQL, {}).Open().FieldByName(QStringLiteral("QTD")).AsInteger() == 0) return;
    QStringList numeros;
    for (cartas.First(); !cartas.Eof(); cartas.Next()) numeros << cartas.FieldByName(QStringLiteral("NUMERO_CARTA_FRETE")).AsString();
    auto* dialogo = Form::Create<TF_ReimpressaoCartaFrete>(
        this, QStringLiteral("Carta Frete  Nº [") + numeros.join(QStringLiteral(", ")) + QStringLiteral("] já impressa.") +
                  QStringLiteral("\r") + QStringLiteral("Deseja reimprimir?"));
    rtl::ScopeExit libera{[dialogo] { dialogo->Free(); }};
    if (dialogo->ShowModal() != mrYes) return;
    const bool rascunho = dialogo->chkRascunho->Checked();
    r.ppCartaFrete.DataSet = &cartas;
    r.cartaRascunho = rascunho;
    rtl::ScopeExit volta{[&r] {
        r.ppCartaFrete.DataSet = &r.Q_CartaFrete;
        r.cartaRascunho = false;
    }};
    r.emite(r.ppCartaFrete, !p_imprimir);
    // A draft is not an emission.
    if (rascunho) return;
    const QList<long long> lista = cartasDe(cartas);
    platform::db::NaTransacaoDoChamador(platform::db::Database::byName(QStringLiteral("Data_Base")), [&] {
        for (long long c : lista) registrarEmissaoCartaFrete(c);
    });
}

void TF_eDoc_Nativo::imprimeCartaFrete(bool p_imprimir) {
    // 1.
    velmo::LimpaClausulaIn(5);
    velmo::LimpaClausulaIn(6);
    habilitaBotoes(false, false);
    rtl::ScopeExit habilita{[this] { habilitaBotoes(true, false); }};
    Query* selecao = selecionarCTe();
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
    RelatoriosNativo& r = relatorios();
    r.Q_CartaFreteImpressa.Close();
    r.Q_CartaFreteImpressa.Open();
    r.Q_CartaFrete.Close();
    r.Q_CartaFrete.Open();
    // 5. The emissions are recorded once the letters went out, so a failed print leaves them
    // still to be printed for the first time.
    if (!r.Q_CartaFrete.IsEmpty()) {
        r.ppCartaFrete.DataSet = &r.Q_CartaFrete;
        r.cartaRascunho = false;
        r.emite(r.ppCartaFrete, !p_imprimir);
        const QList<long long> lista = cartasDe(r.Q_CartaFrete);
        platform::db::NaTransacaoDoChamador(platform::db::Database::byName(QStringLiteral("Data_Base")), [&] {
            for (long long c : lista) registrarEmissaoCartaFrete(c);
        });
    }
    // 6.
    if (!r.Q_CartaFreteImpressa.IsEmpty()) reimprimirCartaFrete(p_imprimir);
}

}  // namespace edoc
