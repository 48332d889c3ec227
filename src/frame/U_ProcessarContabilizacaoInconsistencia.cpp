/*
 * Lists accounting inconsistencies in a grid and prints the same rows as an A4 report. One query
 * feeds both the grid and the report, so they share its rows and its cursor. The constructor
 * builds the whole layout with the company and period texts left blank; FormCreate works out those
 * texts, and the report's BeforePrint hook copies them into the header when printing starts.
 */
#include "frame/U_ProcessarContabilizacaoInconsistencia.h"

#include <QVBoxLayout>

#include "frame/U_VELMO.h"
#include "frame/U_VELMO_SQL.h"
#include "platform/ui/Dialogs.h"

namespace velmo {

using namespace platform::ui;
using platform::print::ElementoRelatorio;
using platform::print::TipoBanda;

namespace {

// Builds one report element with its font set, by default 8 and not bold. It is returned by value,
// so the caller can still adjust it before adding it to a band, as the title does with its
// alignment.
ElementoRelatorio elemento(ElementoRelatorio::Tipo tipo, double left, double top, double width, const QString& texto,
                           double fonte = 8, bool negrito = false) {
    ElementoRelatorio e = ElementoRelatorio::Em(tipo, left, top, width, texto);
    e.tamanhoFonte = fonte;
    e.negrito = negrito;
    return e;
}

}  // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(Form* owner) : TF_Single_Form5(owner) {
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setWindowTitle(QStringLiteral("Inconsistências Contábeis"));
    // The empty component name stands for the form's own caption; the three texts are Portuguese,
    // Spanish and English.
    AddTranslation(QString(), QStringLiteral("Caption"),
                   {QStringLiteral("Inconsistências Contábeis"), QStringLiteral("Inconsistencias Contables"), QStringLiteral("Accounting Inconsistencies")});
    resize(800, 450);
    B_Imprime = ToolBar1->AddButton(QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"), QStringLiteral("Imprimir o relatório"));
    B_Imprime->OnClick = [this](QObject* s) { B_ImprimeClick(s); };
    Q_Inconsistencia = new platform::db::Query(this);
    Q_Inconsistencia->setObjectName(QStringLiteral("Q_Inconsistencia"));
    Q_Inconsistencia->SetSql(QString::fromUtf8(Q_Inconsistencia_SQL));
    DS_Inconsistencia = new DataSource(this, QStringLiteral("DS_Inconsistencia"), Q_Inconsistencia);
    auto* lay = new QVBoxLayout(Panel_Client);
    cxGrid1 = new Grid(Panel_Client, QStringLiteral("cxGrid1"), DS_Inconsistencia);
    lay->addWidget(cxGrid1);
    // The same six fields are listed again for the report's columns below; a field added or
    // renamed in the query has to be changed in both lists.
    AddColumns(cxGrid1, {
        {.Name = "cxGrid1Empresa", .Caption = "Empresa", .FieldName = "CODIGO_EMPRESA", .Width = 60},
        {.Name = "cxGrid1Data", .Caption = "Data", .FieldName = "DATA", .Width = 80},
        {.Name = "cxGrid1Chave", .Caption = "Chave", .FieldName = "CHAVE", .Width = 100},
        {.Name = "cxGrid1Especie", .Caption = "Espécie", .FieldName = "ESPECIE", .Width = 60},
        {.Name = "cxGrid1Documento", .Caption = "Documento", .FieldName = "DOCUMENTO", .Width = 90},
        {.Name = "cxGrid1Descricao", .Caption = "Descrição", .FieldName = "DESCRICAO", .Width = 360},
    });

    // The report: title and labels at the top of every page, the six columns, the page number.
    Relatorio = new platform::print::Relatorio(this);
    Relatorio->setObjectName(QStringLiteral("Relatorio"));
    Relatorio->TamanhoPapel = QPageSize(QPageSize::A4);
    // Set before the header is built, because the title element copies this text when it is
    // created.
    Relatorio->Titulo = QStringLiteral("Relação Inconsistências Contabilização");
    Relatorio->DataSet = Q_Inconsistencia;
    Relatorio->BeforePrint = [this](platform::print::Relatorio&) { RelatorioBeforePrint(Relatorio); };
    // The header is 70 high: title at 2, company line at 26, period line at 44 and the rule at 66.
    // Another line needs a taller band and a lower rule.
    auto& cabecalho = Relatorio->adicionaBanda(TipoBanda::CabecalhoPagina, QStringLiteral("ppHeaderBand1"), 70);
    const double largura = Relatorio->LarguraBanda();
    ElementoRelatorio titulo = elemento(ElementoRelatorio::Rotulo, 0, 2, largura, Relatorio->Titulo, 12, true);
    titulo.alinhamento = Qt::AlignHCenter;
    cabecalho.adiciona(titulo);
    cabecalho.adiciona(elemento(ElementoRelatorio::Rotulo, 0, 26, 60, QStringLiteral("Empresa:"), 9, true));
    // The address of the element inside the band is kept, so that RelatorioBeforePrint can fill in
    // the text later. This relies on the band keeping the element in place while more are added
    // below.
    pplbEmpresa = &cabecalho.adiciona(elemento(ElementoRelatorio::Rotulo, 62, 26, 400, {}, 9));
    pplbEmpresa->nome = QStringLiteral("pplbEmpresa");
    cabecalho.adiciona(elemento(ElementoRelatorio::Rotulo, 0, 44, 60, QStringLiteral("Período:"), 9, true));
    pplbPeriodo = &cabecalho.adiciona(elemento(ElementoRelatorio::Rotulo, 62, 44, 300, {}, 9));
    pplbPeriodo->nome = QStringLiteral("pplbPeriodo");
    cabecalho.adiciona(elemento(ElementoRelatorio::Linha, 0, 66, largura, {}));
    auto& colunas = Relatorio->adicionaBanda(TipoBanda::CabecalhoColunas, QStringLiteral("ppColumnHeader"), 18);
    auto& detalhe = Relatorio->adicionaBanda(TipoBanda::Detalhe, QStringLiteral("ppDetailBand1"), 15);
    // Headings and detail fields come from one list, which keeps each heading paired with its
    // field.
    platform::print::AdicionaColunas(colunas, detalhe, largura,
                                     {{"Empresa", "CODIGO_EMPRESA", 50}, {"Data", "DATA", 65}, {"Chave", "CHAVE", 90},
                                      {"Espécie", "ESPECIE", 50}, {"Documento", "DOCUMENTO", 75}, {"Descrição", "DESCRICAO", 0}});
    platform::print::AdicionaRodapeNumeroPagina(*Relatorio);
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate(QObject* sender) {
    TF_Single_Form5::FormCreate(sender);
    // A null company value converts to 0, and the name is then looked up for 0.
    QVariant empresa = RetornaEmpresa();
    sEmpresaContabil = RetornaNomeEmpresa(empresa.toLongLong());
    // The day comes from the server, not from this computer's clock. In the format, MM is the
    // month; mm would be minutes.
    QString hoje = RetornaDataServidor().date().toString(QStringLiteral("dd/MM/yyyy"));
    // The period starts as a single day, with today at both ends. Both texts are public members,
    // so a caller can replace them after creation and before printing.
    sPeriodoContabil = hoje + QStringLiteral(" a ") + hoje;
}

void TF_ProcessarContabilizacaoInconsistencia::FormShow(QObject* sender) { TF_Single_Form5::FormShow(sender); }

// Copying at print time means that the latest values of both members are printed, not those
// present when the form was built.
void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint(QObject*) {
    pplbEmpresa->texto = sEmpresaContabil;
    pplbPeriodo->texto = sPeriodoContabil;
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick(QObject*) {
    // The report engine asks its print dialog and lays the rows out over as many pages as they take.
    Relatorio->Print();
}

}  // namespace velmo
