#include "slips/U_Nota_Faturada_Detalhe_Impressao.h"

#include "slips/U_Nota_Faturada_Detalhe_Impressao_SQL.h"

namespace slips {

using namespace platform::ui;

GlobalForm<TF_Nota_Faturada_Detalhe_Impressao> F_Nota_Faturada_Detalhe_Impressao;

TF_Nota_Faturada_Detalhe_Impressao::TF_Nota_Faturada_Detalhe_Impressao(Form* owner) : TF_Single_Form(owner) {
    setObjectName(QStringLiteral("F_Nota_Faturada_Detalhe_Impressao"));
    const QString titulo = QStringLiteral("Impressão de Boletos");
    setWindowTitle(titulo);
    AddTranslation(QString(), QStringLiteral("Caption"), {titulo, titulo, titulo});
    resize(760, 420);
    const auto consulta = [this](const char* nome, const char* sql) {
        auto* q = new platform::db::Query(this);
        q->setObjectName(QString::fromLatin1(nome));
        q->SetSql(QString::fromUtf8(sql));
        return q;
    };
    Q_Nota = consulta("Q_Nota", Q_NotaBoleto_SQL);
    Q_NotaMarchant = consulta("Q_NotaMarchant", Q_NotaBoletoMarchant_SQL);
    Q_Indice = consulta("Q_Indice", Q_IndiceBoleto_SQL);
    auto* topo = new Panel(Panel_Client, QStringLiteral("Panel1"));
    topo->resize(740, 36);
    Panel::SetAlign(topo, Align::Top);
    Label1 = new Label(topo, QStringLiteral("Label1"), QStringLiteral("Data do índice:"));
    Label1->setGeometry(8, 10, 100, 18);
    AdrockDateTimeEdit1 = new DateEdit(topo, QStringLiteral("AdrockDateTimeEdit1"));
    AdrockDateTimeEdit1->setGeometry(112, 6, 100, 24);
    DS_Nota = new DataSource(this, QStringLiteral("DS_Nota"), Q_Nota);
    DBGrid1 = new DBGrid(Panel_Client, QStringLiteral("DBGrid1"), DS_Nota);
    Panel::SetAlign(DBGrid1, Align::Client);
    DBGrid1->ReadOnly = true;
    AddColumns(DBGrid1, {
        {.Caption = "Nota Fiscal", .FieldName = "NOTA_SAIDA", .Width = 80},
        {.Caption = "Cliente", .FieldName = "CODIGO_CLIENTE", .Width = 60},
        {.Caption = "Razão Social", .FieldName = "RAZAO_SOCIAL", .Width = 300},
        {.Caption = "Valor", .FieldName = "VALOR_TOTAL", .Width = 90, .Alignment = Qt::AlignRight | Qt::AlignVCenter,
         .Decimals = 2},
    });
}

}  // namespace slips
