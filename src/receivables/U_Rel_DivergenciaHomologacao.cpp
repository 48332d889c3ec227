#include "receivables/U_Rel_DivergenciaHomologacao.h"

#include "frame/U_Preview.h"
#include "frame/U_VELMO.h"
#include "platform/db/SqlCatalog.h"
#include "platform/rtl/ScopeExit.h"
#include "slips/U_EdocImpressaoBoleto.h"

namespace receivables {

using platform::print::ElementoRelatorio;
using platform::print::TipoBanda;

// A divergence whose title, account or collection kind no longer exists is not printed.
const char Q_Divergencia_SQL[] =
    "SELECT d.campo_alterado, d.valor_antigo, d.valor_novo, d.sequencial_titulo_receber, t.numero_titulo, t.parcela,\n"
    "       e.codigo_empresa, e.razao_social, b.codigo_banco, b.nome nome_banco, ag.numero_agencia,\n"
    "       cc.numero_conta, cc.digito, ec.descricao especie_cobranca\n"
    "FROM velmo_fin.divergencia_homologacao_boleto d\n"
    "JOIN velmo_fin.conta_corrente cc ON cc.sequencial_conta_corrente = d.sequencial_conta_corrente\n"
    "JOIN velmo_fin.agencia ag ON ag.sequencial_agencia = cc.sequencial_agencia\n"
    "JOIN velmo_fin.banco b ON b.codigo_banco = ag.codigo_banco\n"
    "JOIN velmo_fin.titulo_receber t ON t.sequencial_titulo_receber = d.sequencial_titulo_receber\n"
    "JOIN velmo_fis.empresa e ON e.codigo_empresa = t.codigo_empresa_local\n"
    "JOIN velmo_fin.especie_cobranca ec ON ec.id_especie_cobranca = d.id_especie_cobranca\n"
    "ORDER BY d.campo_alterado";
VELMO_SQL_CATALOG(DivergenciaHomologacao, Q_Divergencia_SQL);

TF_Rel_DivergenciaHomologacao::TF_Rel_DivergenciaHomologacao(Form* owner) : Form(owner) {
    setObjectName(QStringLiteral("F_Rel_DivergenciaHomologacao"));
    Q_Divergencia = new platform::db::Query(this);
    Q_Divergencia->setObjectName(QStringLiteral("Q_Divergencia"));
    Q_Divergencia->SetSql(QString::fromUtf8(Q_Divergencia_SQL));

    ppRelatorio = new platform::print::Relatorio(this);
    ppRelatorio->setObjectName(QStringLiteral("ppRelatorio"));
    ppRelatorio->Orientacao = QPageLayout::Landscape;
    ppRelatorio->DataSet = Q_Divergencia;
    const double largura = ppRelatorio->LarguraBanda();
    auto& cabecalho = ppRelatorio->adicionaBanda(TipoBanda::CabecalhoPagina, QStringLiteral("ppHeaderBand1"), 56);
    ElementoRelatorio titulo = ElementoRelatorio::Em(ElementoRelatorio::Rotulo, 0, 2, largura, {}, QStringLiteral("ppLbTitulo"));
    titulo.tamanhoFonte = 12;
    titulo.negrito = true;
    titulo.alinhamento = Qt::AlignHCenter;
    ppLbTitulo = &cabecalho.adiciona(titulo);
    ElementoRelatorio usuario = ElementoRelatorio::Em(ElementoRelatorio::Rotulo, 0, 28, 300, {}, QStringLiteral("ppLbUsuario"));
    usuario.tamanhoFonte = 8;
    ppLbUsuario = &cabecalho.adiciona(usuario);
    ElementoRelatorio data = ElementoRelatorio::Em(ElementoRelatorio::DataHora, largura - 200, 28, 200);
    data.tamanhoFonte = 8;
    data.formato = QStringLiteral("dd/mm/yyyy hh:nn:ss");
    data.alinhamento = Qt::AlignRight;
    cabecalho.adiciona(data);
    cabecalho.adiciona(ElementoRelatorio::Em(ElementoRelatorio::Linha, 0, 50, largura));

    auto& colunas = ppRelatorio->adicionaBanda(TipoBanda::CabecalhoColunas, QStringLiteral("ppColumnHeader"), 18);
    auto& detalhe = ppRelatorio->adicionaBanda(TipoBanda::Detalhe, QStringLiteral("ppDetailBand1"), 15);
    platform::print::AdicionaColunas(colunas, detalhe, largura,
                                     {{"Empresa", "CODIGO_EMPRESA", 50}, {"Título", "NUMERO_TITULO", 80}, {"Banco", "CODIGO_BANCO", 45},
                                      {"Agência", "NUMERO_AGENCIA", 55}, {"Conta", "NUMERO_CONTA", 75},
                                      {"Espécie", "ESPECIE_COBRANCA", 110}, {"Campo Alterado", "CAMPO_ALTERADO", 180},
                                      {"Valor Antigo", "VALOR_ANTIGO", 190}, {"Valor Novo", "VALOR_NOVO", 0}});
    platform::print::AdicionaRodapeNumeroPagina(*ppRelatorio);
}

void TF_Rel_DivergenciaHomologacao::Pr_ImprimeDivergenciaHomologacao() {
    Q_Divergencia->Close();
    Q_Divergencia->Open();
    ppLbUsuario->texto = QStringLiteral("Usuário: ") + velmo::RetornaUsuario();
    ppLbTitulo->texto = QStringLiteral("Divergências Homologação Boleto");
    ppRelatorio->Titulo = ppLbTitulo->texto;
    velmo::VisualizaRelatorio(*ppRelatorio);
}

}  // namespace receivables

namespace receivables {

void RegistraRelDivergenciaHomologacao() {
    slips::RegistraRelatorioDivergencia([] {
        auto* rel = platform::ui::Form::Create<TF_Rel_DivergenciaHomologacao>(nullptr);
        rtl::ScopeExit libera{[rel] { rel->Free(); }};
        rel->Pr_ImprimeDivergenciaHomologacao();
    });
}

}  // namespace receivables
