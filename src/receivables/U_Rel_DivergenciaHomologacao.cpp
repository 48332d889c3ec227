#include "receivables/U_Rel_DivergenciaHomologacao.h"

#include "frame/U_Preview.h"
#include "frame/U_VELMO.h"
#include "platform/db/SqlCatalog.h"
#include "platform/rtl/ScopeExit.h"
#include "slips/U_EdocImpressaoBoleto.h"

namespace receivables {

using platform::print::ElementoRelatorio;
using platform::print::TipoBanda;

// A divergence whose title, account or collection kind no longer exists is not printed. The
// rows of one account, company and collection kind go under that account's header.
const char Q_Divergencia_SQL[] =
    "SELECT d.campo_alterado, d.valor_antigo, d.valor_novo, d.sequencial_titulo_receber, t.numero_titulo, t.parcela,\n"
    "       e.codigo_empresa, e.razao_social, b.codigo_banco, b.nome nome_banco, ag.numero_agencia,\n"
    "       cc.numero_conta, cc.digito, ec.descricao especie_cobranca,\n"
    "       concat(d.sequencial_conta_corrente, '/', d.id_especie_cobranca, '/', e.codigo_empresa) grupo,\n"
    "       concat('(', lpad(CAST(e.codigo_empresa AS varchar), 2, '0'), ') ', e.razao_social) empresa,\n"
    "       concat(b.codigo_banco, ' - ', b.nome) banco, concat(ag.numero_agencia, ' - ', ag.nome) agencia,\n"
    "       concat(cc.numero_conta, '-', cc.digito, ' - ', cc.nome) conta_corrente,\n"
    "       concat(ec.id_especie_cobranca, ' - ', ec.descricao) descricao_especie_cobranca\n"
    "FROM velmo_fin.divergencia_homologacao_boleto d\n"
    "JOIN velmo_fin.conta_corrente cc ON cc.sequencial_conta_corrente = d.sequencial_conta_corrente\n"
    "JOIN velmo_fin.agencia ag ON ag.sequencial_agencia = cc.sequencial_agencia\n"
    "JOIN velmo_fin.banco b ON b.codigo_banco = ag.codigo_banco\n"
    "JOIN velmo_fin.titulo_receber t ON t.sequencial_titulo_receber = d.sequencial_titulo_receber\n"
    "JOIN velmo_fis.empresa e ON e.codigo_empresa = t.codigo_empresa_local\n"
    "JOIN velmo_fin.especie_cobranca ec ON ec.id_especie_cobranca = d.id_especie_cobranca\n"
    "ORDER BY d.sequencial_conta_corrente, d.id_especie_cobranca, e.codigo_empresa, d.campo_alterado";
VELMO_SQL_CATALOG(DivergenciaHomologacao, Q_Divergencia_SQL);

namespace {
ElementoRelatorio texto(ElementoRelatorio::Tipo tipo, double left, double top, double width, const QString& t, double fonte,
                        bool negrito = false) {
    ElementoRelatorio e = ElementoRelatorio::Em(tipo, left, top, width, t);
    e.tamanhoFonte = fonte;
    e.negrito = negrito;
    return e;
}
}  // namespace

TF_Rel_DivergenciaHomologacao::TF_Rel_DivergenciaHomologacao(Form* owner) : Form(owner) {
    setObjectName(QStringLiteral("F_Rel_DivergenciaHomologacao"));
    Q_Divergencia = new platform::db::Query(this);
    Q_Divergencia->setObjectName(QStringLiteral("Q_Divergencia"));
    Q_Divergencia->SetSql(QString::fromUtf8(Q_Divergencia_SQL));

    ppRelatorio = new platform::print::Relatorio(this);
    ppRelatorio->setObjectName(QStringLiteral("ppRelatorio"));
    ppRelatorio->TamanhoPapel = QPageSize(QPageSize::Letter);
    ppRelatorio->DataSet = Q_Divergencia;
    const double largura = ppRelatorio->LarguraBanda();

    // Logo and title on every page.
    auto& cabecalho = ppRelatorio->adicionaBanda(TipoBanda::CabecalhoPagina, QStringLiteral("ppHeaderBand1"), 62);
    ElementoRelatorio logo = ElementoRelatorio::Em(ElementoRelatorio::Imagem, 0, 0, 120);
    logo.height = 50;
    // Without a logo the report still prints.
    try {
        logo.imagem = velmo::RetornaLogotipo();
    } catch (const std::exception&) {
    }
    cabecalho.adiciona(logo);
    ElementoRelatorio titulo = texto(ElementoRelatorio::Rotulo, 130, 14, largura - 260, {}, 12, true);
    titulo.nome = QStringLiteral("ppLbTitulo");
    titulo.alinhamento = Qt::AlignHCenter;
    ppLbTitulo = &cabecalho.adiciona(titulo);
    cabecalho.adiciona(ElementoRelatorio::Em(ElementoRelatorio::Linha, 0, 56, largura));

    // Each account's header, then the captions of its lines.
    auto& conta = ppRelatorio->adicionaBanda(TipoBanda::CabecalhoGrupo, QStringLiteral("ppGroupHeaderBand1"), 116);
    conta.campoGrupo = QStringLiteral("GRUPO");
    const struct {
        const char* rotulo;
        const char* campo;
    } linhas[] = {{"Empresa:", "EMPRESA"},
                  {"Banco:", "BANCO"},
                  {"Agência:", "AGENCIA"},
                  {"Conta Corrente:", "CONTA_CORRENTE"},
                  {"Espécie Cobrança:", "DESCRICAO_ESPECIE_COBRANCA"}};
    double topo = 4;
    for (const auto& l : linhas) {
        conta.adiciona(texto(ElementoRelatorio::Rotulo, 0, topo, 110, QString::fromUtf8(l.rotulo), 9, true));
        ElementoRelatorio valor = texto(ElementoRelatorio::Campo, 115, topo, largura - 115, {}, 9);
        valor.campo = QString::fromLatin1(l.campo);
        conta.adiciona(valor);
        topo += 17;
    }
    const double colunaAntigo = 200, colunaNovo = 200 + (largura - 200) / 2;
    conta.adiciona(texto(ElementoRelatorio::Rotulo, 0, topo + 6, colunaAntigo - 4, QStringLiteral("Campo Alterado"), 9, true));
    conta.adiciona(texto(ElementoRelatorio::Rotulo, colunaAntigo, topo + 6, colunaNovo - colunaAntigo - 4, QStringLiteral("Valor Antigo"), 9, true));
    conta.adiciona(texto(ElementoRelatorio::Rotulo, colunaNovo, topo + 6, largura - colunaNovo, QStringLiteral("Valor Novo"), 9, true));
    conta.adiciona(ElementoRelatorio::Em(ElementoRelatorio::Linha, 0, topo + 24, largura));

    auto& detalhe = ppRelatorio->adicionaBanda(TipoBanda::Detalhe, QStringLiteral("ppDetailBand1"), 16);
    ElementoRelatorio campo = texto(ElementoRelatorio::Campo, 0, 1, colunaAntigo - 4, {}, 8);
    campo.campo = QStringLiteral("CAMPO_ALTERADO");
    detalhe.adiciona(campo);
    ElementoRelatorio antigo = texto(ElementoRelatorio::Memo, colunaAntigo, 1, colunaNovo - colunaAntigo - 4, {}, 8);
    antigo.campo = QStringLiteral("VALOR_ANTIGO");
    detalhe.adiciona(antigo);
    ElementoRelatorio novo = texto(ElementoRelatorio::Memo, colunaNovo, 1, largura - colunaNovo, {}, 8);
    novo.campo = QStringLiteral("VALOR_NOVO");
    detalhe.adiciona(novo);

    auto& rodape = ppRelatorio->adicionaBanda(TipoBanda::RodapePagina, QStringLiteral("ppFooterBand1"), 22);
    rodape.adiciona(ElementoRelatorio::Em(ElementoRelatorio::Linha, 0, 0, largura));
    rodape.adiciona(texto(ElementoRelatorio::Rotulo, 0, 4, 130, QStringLiteral("QUORVANE Software"), 8));
    ElementoRelatorio usuario = texto(ElementoRelatorio::Rotulo, 140, 4, 220, {}, 8);
    usuario.nome = QStringLiteral("ppLbUsuario");
    ppLbUsuario = &rodape.adiciona(usuario);
    ElementoRelatorio emissao = texto(ElementoRelatorio::DataHora, 370, 4, 170, QStringLiteral("Emissão: "), 8);
    emissao.formato = QStringLiteral("dd/mm/yyyy h:nn");
    rodape.adiciona(emissao);
    ElementoRelatorio pagina = texto(ElementoRelatorio::PaginaDeTotal, largura - 110, 4, 110, QStringLiteral("Página: "), 8);
    pagina.alinhamento = Qt::AlignRight;
    rodape.adiciona(pagina);
}

void TF_Rel_DivergenciaHomologacao::Pr_ImprimeDivergenciaHomologacao() {
    Q_Divergencia->Close();
    rtl::ScopeExit fecha{[this] { Q_Divergencia->Close(); }};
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
