#include "purchase/U_Relatorio_Recibo_Nota.h"

#include "frame/MontagemTela.h"
#include "platform/db/SqlCatalog.h"
#include "platform/rtl/Extenso.h"

namespace purchase {

using platform::db::DataSet;
using platform::print::ElementoRelatorio;
using platform::print::TipoBanda;

// The note, its company and its supplier (or, for a return, its customer).
const char Q_Recibo_SQL[] =
    "SELECT n.sequencial_nota_entrada, n.nota_entrada, n.serie, n.especie, n.data_emissao, n.data_entrada, n.valor_total, "
    "e.razao_social AS razao_social_empresa, "
    "CASE WHEN f.cgc IS NULL THEN c.razao_social ELSE f.razao_social END AS nome_fornecedor, "
    "COALESCE(f.cgc, c.cgc) AS cgc_fornecedor "
    "FROM velmo_mat.nota_entrada n "
    "LEFT JOIN velmo_fis.empresa e ON e.codigo_empresa = n.codigo_empresa "
    "LEFT JOIN velmo_mat.fornecedor f ON f.codigo_fornecedor = n.codigo_fornecedor "
    "LEFT JOIN velmo_fin.cliente c ON c.codigo_cliente = n.codigo_cliente "
    "WHERE n.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA AS numeric)";
// The purchase orders the note delivered, "number/year".
const char Q_Ordem_Compra_SQL[] =
    "SELECT concat(o.numero_ordem_compra, '/', o.ano_ordem_compra) AS ordem FROM velmo_mat.ordem_compra_entregue o "
    "WHERE o.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA AS numeric) ORDER BY o.ano_ordem_compra, o.numero_ordem_compra";
// The employee the note was entered for.
const char Q_Executor_SQL[] =
    "SELECT fu.nome FROM velmo_mat.nota_entrada n JOIN velmo_rh.funcionario fu ON fu.codigo_funcionario = n.codigo_funcionario "
    "WHERE n.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA AS numeric)";
// Who approved the note's payables.
const char Q_Autorizante_SQL[] =
    "SELECT DISTINCT a.usuario FROM velmo_fin.titulo_pagar t "
    "JOIN velmo_fin.titulo_pagar_aprovacao a ON a.sequencial_titulo_pagar = t.id_titulo_pagar AND a.tipo = 'A' "
    "WHERE t.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA AS numeric) ORDER BY a.usuario";
VELMO_SQL_CATALOG(ReciboNotaEntrada, Q_Recibo_SQL);
VELMO_SQL_CATALOG(ReciboNotaEntrada, Q_Ordem_Compra_SQL);
VELMO_SQL_CATALOG(ReciboNotaEntrada, Q_Executor_SQL);
VELMO_SQL_CATALOG(ReciboNotaEntrada, Q_Autorizante_SQL);

namespace {
QString tx(const char* t) { return QString::fromUtf8(t); }
// The rows of the first column, ", " between them.
QString lista(platform::db::Query& q) {
    QStringList out;
    if (q.Active())
        for (q.First(); !q.Eof(); q.Next()) out << q.Fields(0).AsString();
    return out.join(QStringLiteral(", "));
}
ElementoRelatorio texto(ElementoRelatorio::Tipo tipo, double left, double top, double width, const QString& t, double fonte = 10,
                        bool negrito = false) {
    ElementoRelatorio e = ElementoRelatorio::Em(tipo, left, top, width, t);
    e.tamanhoFonte = fonte;
    e.negrito = negrito;
    return e;
}
}  // namespace

TF_Relatorio_Recibo_Nota::TF_Relatorio_Recibo_Nota(Form* owner) : Form(owner) {
    setObjectName(QStringLiteral("F_Relatorio_Recibo_Nota"));
    setWindowTitle(tx("Recibo"));
    Q_Recibo = velmo::CriaConsulta(this, "Q_Recibo", Q_Recibo_SQL);
    Q_Ordem_Compra = velmo::CriaConsulta(this, "Q_Ordem_Compra", Q_Ordem_Compra_SQL);
    Q_Executor = velmo::CriaConsulta(this, "Q_Executor", Q_Executor_SQL);
    Q_Autorizante = velmo::CriaConsulta(this, "Q_Autorizante", Q_Autorizante_SQL);

    QuickRep1 = new platform::print::Relatorio(this);
    QuickRep1->setObjectName(QStringLiteral("QuickRep1"));
    QuickRep1->Titulo = tx("Recibo");
    QuickRep1->DataSet = Q_Recibo;
    const double largura = QuickRep1->LarguraBanda();
    auto& corpo = QuickRep1->adicionaBanda(TipoBanda::Detalhe, QStringLiteral("DetailBand1"), 420);
    ElementoRelatorio titulo = texto(ElementoRelatorio::Rotulo, 0, 0, largura, tx("RECIBO"), 16, true);
    titulo.alinhamento = Qt::AlignHCenter;
    corpo.adiciona(titulo);
    ElementoRelatorio valor = texto(ElementoRelatorio::Campo, largura - 220, 0, 220, tx("R$ "), 12, true);
    valor.campo = QStringLiteral("VALOR_TOTAL");
    valor.formato = QStringLiteral("#,##0.00");
    valor.alinhamento = Qt::AlignRight;
    corpo.adiciona(valor);
    const struct {
        const char* rotulo;
        const char* campo;
        const char* formato;
    } linhas[] = {{"Recebemos de:", "RAZAO_SOCIAL_EMPRESA", ""},
                  {"Fornecedor:", "NOME_FORNECEDOR", ""},
                  {"CPF/CNPJ:", "CGC_FORNECEDOR", ""},
                  {"Nota Fiscal:", "NOTA_ENTRADA", ""},
                  {"Série:", "SERIE", ""},
                  {"Emissão:", "DATA_EMISSAO", "dd/mm/yyyy"},
                  {"Entrada:", "DATA_ENTRADA", "dd/mm/yyyy"}};
    double topo = 50;
    for (const auto& l : linhas) {
        corpo.adiciona(texto(ElementoRelatorio::Rotulo, 0, topo, 120, tx(l.rotulo), 10, true));
        ElementoRelatorio v = texto(ElementoRelatorio::Campo, 125, topo, largura - 125, {});
        v.campo = QString::fromLatin1(l.campo);
        v.formato = QString::fromLatin1(l.formato);
        corpo.adiciona(v);
        topo += 20;
    }
    corpo.adiciona(texto(ElementoRelatorio::Rotulo, 0, topo, 120, tx("A importância de:"), 10, true));
    ElementoRelatorio extenso = texto(ElementoRelatorio::Rotulo, 125, topo, largura - 125, {});
    extenso.nome = QStringLiteral("QRLabelExtenso");
    extenso.OnPrint = [this](ElementoRelatorio& e) { e.texto = rtl::Extenso(Q_Recibo->FieldByName(QStringLiteral("VALOR_TOTAL")).AsDecimal()); };
    corpo.adiciona(extenso);
    topo += 30;
    const std::pair<const char*, ElementoRelatorio**> rotulos[] = {{"Ordens de Compra:", &QRLabel9},
                                                                   {"Executor:", &QRLabel20},
                                                                   {"Autorizante:", &QRLabel21},
                                                                   {"Recebido por:", &QRLabel22}};
    int n = 0;
    for (const auto& [rotulo, destino] : rotulos) {
        corpo.adiciona(texto(ElementoRelatorio::Rotulo, 0, topo, 120, tx(rotulo), 10, true));
        ElementoRelatorio e = texto(ElementoRelatorio::Rotulo, 125, topo, largura - 125, {});
        e.nome = QStringLiteral("QRLabel") + QString::number(n == 0 ? 9 : 19 + n);
        *destino = &corpo.adiciona(e);
        topo += 20;
        ++n;
    }
    corpo.adiciona(ElementoRelatorio::Em(ElementoRelatorio::Linha, largura / 2 - 150, topo + 50, 300));
    ElementoRelatorio assinatura = texto(ElementoRelatorio::Rotulo, largura / 2 - 150, topo + 54, 300, tx("Assinatura"), 9);
    assinatura.alinhamento = Qt::AlignHCenter;
    corpo.adiciona(assinatura);
    // The lists read from their queries as the page is laid out, after the caller reopened them.
    QRLabel9->OnPrint = [this](ElementoRelatorio& e) {
        if (e.texto.isEmpty()) e.texto = lista(*Q_Ordem_Compra);
    };
    QRLabel20->OnPrint = [this](ElementoRelatorio& e) {
        if (e.texto.isEmpty()) e.texto = lista(*Q_Executor);
    };
    QRLabel21->OnPrint = [this](ElementoRelatorio& e) {
        if (e.texto.isEmpty()) e.texto = lista(*Q_Autorizante);
    };
}

void TF_Relatorio_Recibo_Nota::Print(QPrinter& impressora) {
    QuickRep1->Gerar();
    QuickRep1->Imprimir(impressora);
}

}  // namespace purchase
