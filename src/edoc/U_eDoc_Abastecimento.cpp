#include "edoc/U_eDoc_Abastecimento.h"

#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDoc_Abastecimento_SQL.h"
#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_Cancelamento.h"
#include "edoc/U_eDoc_Nativo_Comprovante.h"
#include "frame/U_Preview.h"
#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

namespace edoc {

using platform::db::Query;
using platform::db::Sql;
using platform::print::BandaRelatorio;
using platform::print::ElementoRelatorio;
using platform::print::Relatorio;
using platform::print::TipoBanda;

namespace {

ElementoRelatorio& rotulo(BandaRelatorio& b, double x, double y, double w, const QString& texto, double tamanho = 9, bool negrito = false,
                          const QString& nome = {}) {
    ElementoRelatorio e = ElementoRelatorio::Em(ElementoRelatorio::Rotulo, x, y, w, texto, nome);
    e.tamanhoFonte = tamanho;
    e.negrito = negrito;
    return b.adiciona(e);
}

ElementoRelatorio& campo(BandaRelatorio& b, double x, double y, double w, const char* nome, const QString& formato = {}, double tamanho = 9,
                         bool negrito = false) {
    ElementoRelatorio e = ElementoRelatorio::Em(ElementoRelatorio::Campo, x, y, w);
    e.campo = QString::fromLatin1(nome);
    e.formato = formato;
    e.tamanhoFonte = tamanho;
    e.negrito = negrito;
    return b.adiciona(e);
}

}  // namespace

RelatorioAbastecimento::RelatorioAbastecimento(QObject* painel) : QObject(painel) {
    setObjectName(QStringLiteral("RelatorioAbastecimento"));
    Q_CTE_Viagem_Abastecimento.setObjectName(QStringLiteral("Q_CTE_Viagem_Abastecimento"));
    Q_CTE_Viagem_Abastecimento.SetSql(QString::fromUtf8(Q_CTE_Viagem_Abastecimento_SQL));
    Relatorio& r = ppRViagemAbastecimento;
    r.setObjectName(QStringLiteral("ppRViagemAbastecimento"));
    r.Titulo = QStringLiteral("Ordem de Abastecimento");
    r.DataSet = &Q_CTE_Viagem_Abastecimento;
    r.BeforePrint = [this](Relatorio&) { ppRViagemAbastecimentoBeforePrint(); };
    const double w = r.LarguraBanda();
    auto& d = r.adicionaBanda(TipoBanda::Detalhe, QStringLiteral("ppDetailBand12"), 480);
    ElementoRelatorio logo = ElementoRelatorio::Em(ElementoRelatorio::Imagem, 0, 0, 110, {}, QStringLiteral("ppImage1"));
    logo.height = 60;
    d.adiciona(logo);
    campo(d, 120, 0, w - 320, "RAZAO_SOCIAL_EMITENTE", {}, 11, true);
    campo(d, 120, 18, w - 320, "P_ENDERECO_EMITENTE", {}, 8);
    campo(d, 120, 32, w - 320, "P_CNPJ_INSCRICAO_EMITENTE", {}, 8);
    campo(d, 120, 46, w - 320, "P_FONE_EMITENTE", {}, 8);
    rotulo(d, w - 190, 0, 190, QStringLiteral("ORDEM DE ABASTECIMENTO"), 11, true);
    rotulo(d, w - 190, 20, 30, QStringLiteral("Nº"), 11, true);
    campo(d, w - 160, 20, 160, "CODIGO_ORDEM_ABASTECIMENTO", QStringLiteral("#00000"), 11, true).alinhamento = Qt::AlignLeft;
    double y = 76;
    const std::pair<const char*, const char*> linhas[] = {{"DATA:", "DATA"},          {"POSTO:", "RAZAO_SOCIAL_FORNECEDOR"},
                                                          {"LOCAL:", "CIDADE_UF_FORNECEDOR"}, {"PLACAS:", "NUMERO_PLACA"},
                                                          {"MOTORISTA:", "NOME_MOTORISTA"}, {"CPF:", "CPF_MOTORISTA"},
                                                          {"QUANTIDADE:", "QUANTIDADE"},   {"COMBUSTÍVEL:", "DESCRICAO_COMBUSTIVEL"}};
    for (const auto& [titulo, nome] : linhas) {
        rotulo(d, 0, y, 110, QString::fromUtf8(titulo), 9, true);
        campo(d, 110, y, w - 110, nome);
        y += 18;
    }
    rotulo(d, 0, y, 110, QStringLiteral("Observação:"), 9, true);
    y += 80;
    const double col = w / 3;
    for (int i = 0; i < 3; ++i) rotulo(d, i * col, y, col - 10, QStringLiteral("________________________________"));
    y += 14;
    campo(d, 0, y, col - 10, "DESC_NOME_MOTORISTA", {}, 8);
    campo(d, col, y, col - 10, "RAZAO_SOCIAL_EMITENTE", {}, 8);
    campo(d, 2 * col, y, col - 10, "NOME_GERENTE", {}, 8);
    y += 12;
    campo(d, 0, y, col - 10, "DESC_CPF_MOTORISTA", {}, 8);
    y += 24;
    ElementoRelatorio linha = ElementoRelatorio::Em(ElementoRelatorio::Linha, 0, y, w, {}, QStringLiteral("ppLinhaDivisoria"));
    linha.height = 1;
    d.adiciona(linha);
    d.BeforePrint = [this](BandaRelatorio&) { ppDetailBand12BeforePrint(); };
}

RelatorioAbastecimento& RelatorioAbastecimento::de(QObject& painel) {
    if (auto* r = painel.findChild<RelatorioAbastecimento*>(QStringLiteral("RelatorioAbastecimento"), Qt::FindDirectChildrenOnly)) return *r;
    return *new RelatorioAbastecimento(&painel);
}

void RelatorioAbastecimento::ppRViagemAbastecimentoBeforePrint() {
    ElementoRelatorio* img = ppRViagemAbastecimento.banda(QStringLiteral("ppDetailBand12"))->elemento(QStringLiteral("ppImage1"));
    if (!img || !img->visivel || logo_) return;
    logo_ = true;
    // Without a logo the image stays empty.
    try {
        img->imagem = velmo::RetornaLogotipo();
    } catch (const std::exception&) {
        img->imagem = QImage();
    }
}

void RelatorioAbastecimento::ppDetailBand12BeforePrint() {
    ppRViagemAbastecimento.banda(QStringLiteral("ppDetailBand12"))->elemento(QStringLiteral("ppLinhaDivisoria"))->visivel =
        Q_CTE_Viagem_Abastecimento.FieldByName(QStringLiteral("PAG_PAR_IMPAR")).AsInteger() == 1;
}

void RelatorioAbastecimento::previewAbastecimentoViagem(bool p_imprimir, const std::function<Query*()>& selecionar,
                                                        const std::function<void(bool)>& habilita) {
    // 1. A selection that fails leaves the key empty: the warning below says so.
    velmo::LimpaClausulaIn(5);
    try {
        QList<long long> ctes;
        if (Query* q = selecionar())
            for (q->First(); !q->Eof(); q->Next()) ctes << q->FieldByName(QStringLiteral("ID_CTE")).AsInteger();
        velmo::InsereClausulaInNumeros(5, ctes);
    } catch (const std::exception&) {
    }
    // 2.
    Q_CTE_Viagem_Abastecimento.Close();
    Q_CTE_Viagem_Abastecimento.Open();
    if (Q_CTE_Viagem_Abastecimento.IsEmpty()) {
        platform::ui::MessageDlg(QStringLiteral("Não foi Encontrado Dados para a Impressão!"), platform::ui::MsgDlgType::mtWarning,
                                 platform::ui::mbOK);
        return;
    }
    Relatorio& r = ppRViagemAbastecimento;
    // 3.
    if (p_imprimir) {
        r.Dispositivo = QStringLiteral("Printer");
        r.MostrarDialogoImpressao = false;
        r.Gerar();
        r.Imprimir(impressora);
        return;
    }
    // 4.
    r.Dispositivo = QStringLiteral("Screen");
    habilita(false);
    rtl::ScopeExit volta{[&habilita] { habilita(true); }};
    velmo::VisualizaRelatorio(r);
}

void TF_eDoc::previewAbastecimentoViagem(bool p_imprimir) {
    RelatorioAbastecimento::de(*this).previewAbastecimentoViagem(
        p_imprimir, [this] { return selecionarCTe(); }, [this](bool on) { habilitarBotoes(on, false); });
}

void TF_eDoc::btnContingenciaClick(QObject*) {
    if (retornarFormaEmissao().descricao.toUpper() != QLatin1String("NORMAL")) {
        platform::ui::MessageDlg(
            QStringLiteral("A forma de emissão deve estar no Modo Normal para realizar as transmissões. Por Favor Verifique"),
            platform::ui::MsgDlgType::mtWarning, platform::ui::mbOK);
        rtl::Abort();
    }
    platform::ui::ScreenRegistry::Open(QStringLiteral("TF_eDocContingenciaEPEC"), this);
}

RelatoriosNativo& TF_eDoc::relatorios() {
    if (auto* r = findChild<RelatoriosNativo*>(QStringLiteral("RelatoriosNativo"), Qt::FindDirectChildrenOnly)) return *r;
    return *new RelatoriosNativo(*this);
}

void TF_eDoc::imprimeCartaFrete(bool p_imprimir) { relatorios().imprimeCartaFrete(p_imprimir); }
void TF_eDoc::btnComprovanteClick(QObject*) { relatorios().btnComprovanteClick(); }
void TF_eDoc::imprimeComprovante(int linhas, bool Visualiza) { relatorios().imprimeComprovante(linhas, Visualiza); }
void TF_eDoc::imprimirRelacaoCanhotos(bool Visualiza) { relatorios().imprimeRelacaoCanhotos(Visualiza); }
int TF_eDoc::geraDocSemValidadeFiscal(long long id_nota_fiscal) { return edoc::geraDocSemValidadeFiscal(id_nota_fiscal); }
bool TF_eDoc::VerificaBO(long long AID_NFe) { return cancelamento::VerificaBO(AID_NFe); }
bool TF_eDoc::cteComTituloRecebido(long long id_cte) { return cancelamento::existeTituloRecebido(id_cte); }

void TF_eDoc_Nativo::previewAbastecimentoViagem(bool p_imprimir) {
    RelatorioAbastecimento::de(*this).previewAbastecimentoViagem(
        p_imprimir, [this] { return selecionarCTe(); }, [this](bool on) { habilitaBotoes(on, false); });
}

bool titulosReceberBaixados() { return Sql(TitulosReceberBaixados_SQL, {}).Open().FieldByName(QStringLiteral("QTD")).AsInteger() == 0; }

}  // namespace edoc
