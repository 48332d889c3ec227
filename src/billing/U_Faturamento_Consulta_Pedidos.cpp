#include "billing/U_Faturamento_Consulta_Pedidos.h"

#include <QVBoxLayout>

namespace billing {

using namespace platform::ui;

platform::ui::GlobalForm<TF_Faturamento_Consulta_Pedidos> F_Faturamento_Consulta_Pedidos;

TF_Faturamento_Consulta_Pedidos::TF_Faturamento_Consulta_Pedidos(Form* owner) : TF_Single_Form(owner) {
    setObjectName(QStringLiteral("F_Faturamento_Consulta_Pedidos"));
    const QString titulo = QStringLiteral("Pedidos");
    setWindowTitle(titulo);
    AddTranslation(QString(), QStringLiteral("Caption"), {titulo, titulo, titulo});
    resize(860, 420);
    b_faturar = ToolBar1->AddButton(QStringLiteral("b_faturar"), QStringLiteral("&Faturar"),
                                    QStringLiteral("Faturar Romaneio e gerar as Notas Fiscais"));
    Q_Pedidos = new platform::db::Query(this);
    Q_Pedidos->SetSql(QStringLiteral(
        "SELECT 1 sel, p.sequencial_pedido, p.sequencial_categoria_pedido, p.data_emissao, p.codigo_cliente, "
        "c.razao_social, "
        "CASE p.situacao WHEN 'P' THEN 'Pendente' WHEN 'A' THEN 'Aprovado' WHEN 'F' THEN 'Faturado' "
        "WHEN 'C' THEN 'Cancelado' WHEN 'R' THEN 'Reprovado' END situacao, "
        "r.razao_social agente "
        "FROM velmo_ven.pedido p "
        "JOIN velmo_ven.romaneio ro ON ro.sequencial_romaneio = p.sequencial_romaneio "
        "JOIN velmo_fin.cliente c ON c.codigo_cliente = p.codigo_cliente "
        "LEFT JOIN velmo_fin.representante r ON r.codigo_representante = p.codigo_representante "
        "WHERE COALESCE(ro.sequencial_romaneio_mestre, ro.sequencial_romaneio) = :sequencial_romaneio "
        "ORDER BY p.sequencial_pedido"));
    DS_Pedidos = new DataSource(this, QStringLiteral("DS_Pedidos"), Q_Pedidos);
    DS_Pedidos->AutoEdit = false;
    auto* lay = new QVBoxLayout(Panel_Client);
    lay->setContentsMargins(0, 0, 0, 0);
    cxGrid1DBTableView1 = new Grid(Panel_Client, QStringLiteral("cxGrid1DBTableView1"), DS_Pedidos);
    cxGrid1DBTableView1->ReadOnly = true;
    lay->addWidget(cxGrid1DBTableView1);
    cxGrid1DBTableView1->AddColumn({QStringLiteral("cxPedido"), QStringLiteral("Pedidos"), QStringLiteral("SEQUENCIAL_PEDIDO"), 70});
    cxGrid1DBTableView1->AddColumn({QStringLiteral("cxCategoria"), QStringLiteral("Categoria"), QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), 70});
    cxGrid1DBTableView1->AddColumn({QStringLiteral("cxEmissao"), QStringLiteral("Emissão"), QStringLiteral("DATA_EMISSAO"), 80});
    cxGrid1DBTableView1->AddColumn({QStringLiteral("cxCliente"), QStringLiteral("Cliente"), QStringLiteral("CODIGO_CLIENTE"), 70});
    cxGrid1DBTableView1->AddColumn({QStringLiteral("cxRazaoSocial"), QStringLiteral("Razão Social"), QStringLiteral("RAZAO_SOCIAL"), 240});
    cxGrid1DBTableView1->AddColumn({QStringLiteral("cxSituacao"), QStringLiteral("Situação"), QStringLiteral("SITUACAO"), 80});
    cxGrid1DBTableView1->AddColumn({QStringLiteral("cxAgente"), QStringLiteral("Agente"), QStringLiteral("AGENTE"), 200});
    b_faturar->OnClick = [this](QObject* s) { b_faturarClick(s); };
}

void TF_Faturamento_Consulta_Pedidos::b_faturarClick(QObject*) {
    // A refused check of the run ends the action here and the list stays open.
    if (faturar) faturar();
    Q_Pedidos->Close();
    Q_Pedidos->Open();
    Close();
}

}  // namespace billing
