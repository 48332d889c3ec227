/*
 * Exports the stored XML of the ticked purchase notes to a folder tree below the company's base
 * path. Choosing a company or a whole date reopens the note list through abreNotas, and the
 * buttons below the grid set the ticks in the query's CHECK column. B_GravaClick counts the ticks,
 * checks the base path, asks the clerk and then walks the list again, writing each ticked note to
 * the path built by ArquivoXmlNotaEntrada. A note loses its tick only after its file is in place,
 * so a run that stops halfway can be repeated for the rest.
 */
#include "purchase/U_Nota_Entrada_ExportarXml.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "frame/MontagemTela.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_Controles.h"
#include "platform/ui/Dialogs.h"
#include "purchase/U_Nota_Entrada_ExportarXml_SQL.h"

namespace purchase {

using namespace platform::ui;
using platform::db::DataSet;

platform::ui::GlobalForm<TF_Nota_Entrada_ExportarXml> F_Nota_Entrada_ExportarXml;

namespace {
QString tx(const char* t) { return QString::fromUtf8(t); }
// The query's tick column; the grid's check box column names the same field as a literal, so the
// two have to change together.
const QString kMarca = QStringLiteral("CHECK");
}  // namespace

// Builds the target path and touches no disk. An empty result always comes with a message in erro,
// and erro is empty on success, so the caller can test either. The checks run in the order key,
// company number, entry date, and the first one that fails gives the message.
QString ArquivoXmlNotaEntrada(const QString& base, const QString& cgc, const QDate& entrada, const QString& chave,
                              const QString& nota, QString& erro) {
    static const QRegularExpression chaveValida(QStringLiteral("^[0-9]{44}$"));
    static const QRegularExpression mascaraCnpj(QStringLiteral("[./-]"));
    static const QRegularExpression cnpjValido(QStringLiteral("^([0-9]{11}|[0-9]{14})$"));
    erro.clear();
    // The key becomes part of the file name and is taken as it comes: one with mask punctuation or
    // spaces is refused, not cleaned up.
    if (!chaveValida.match(chave).hasMatch()) {
        erro = tx("O XML da nota ") + nota + tx(" não foi exportado: a chave de acesso \"") + chave + tx("\" não é válida.");
        return {};
    }
    // The mask is taken off before the length is checked: "00.000.000/0001-00" becomes
    // "00000000000100", 14 digits, and passes. Eleven digits are accepted too, the length of a
    // CPF. The bare digits name the company's folder.
    const QString digitos = QString(cgc.trimmed()).remove(mascaraCnpj);
    if (!cnpjValido.match(digitos).hasMatch()) {
        erro = tx("O XML da nota ") + nota + tx(" não foi exportado: o CNPJ da empresa \"") + cgc + tx("\" não é válido.");
        return {};
    }
    if (!entrada.isValid()) {
        erro = tx("O XML da nota ") + nota + tx(" não foi exportado: a nota não tem data de entrada.");
        return {};
    }
    // cleanPath drops a trailing slash, so "C:/xml" and "C:/xml/" lead to the same place. Below
    // the base come the company's digits, then year and month of entry, then the file: a note
    // entered in March goes to a folder ending in "-03", whatever its issue date.
    return QDir::cleanPath(base) + u'/' + digitos + u'/' + entrada.toString(QStringLiteral("yyyy-MM")) + QStringLiteral("/NF") + chave +
           QStringLiteral(".xml");
}

TF_Nota_Entrada_ExportarXml::TF_Nota_Entrada_ExportarXml(Form* owner) : TF_DetailGrid5(owner) {
    setObjectName(QStringLiteral("F_Nota_Entrada_ExportarXml"));
    const QString titulo = QStringLiteral("Exportar XML");
    setWindowTitle(titulo);
    AddTranslation(QString(), QStringLiteral("Caption"), {titulo, titulo, titulo});
    F_Nota_Entrada_ExportarXml = this;
    resize(1200, 600);
    B_Grava->setText(QStringLiteral("&Exportar"));
    B_Grava->setToolTip(tx("Exportar XML para a Caminho configurado nos Parâmetros Fiscais"));
    AddTranslation(QStringLiteral("B_Grava"), QStringLiteral("Caption"),
                   {QStringLiteral("&Exportar"), QStringLiteral("&Exportar"), QStringLiteral("&Exportar")});
    // Notes are only picked here and not created, so both the button and the menu entry for a new
    // record are hidden.
    B_Novo->setVisible(false);
    Novo1->setVisible(false);

    Q_Empresa = velmo::CriaConsulta(this, "Q_Empresa", Q_EmpresaExportarXml_SQL);
    Q_Empresa->AfterScroll = [this](DataSet& d) { Q_EmpresaAfterScroll(d); };
    Q_Nota_Entrada = velmo::CriaConsulta(this, "Q_Nota_Entrada", Q_NotaEntradaExportarXml_SQL);
    // The ticks live in memory only: nothing is ever written back.
    Q_Nota_Entrada->CachedUpdates = true;
    Q_Nota_Entrada->AfterOpen = [this](DataSet& d) { Q_Nota_EntradaAfterOpen(d); };
    DS_Empresa = new DataSource(this, QStringLiteral("DS_Empresa"), Q_Empresa);
    DS_Nota_Entrada = new DataSource(this, QStringLiteral("DS_Nota_Entrada"), Q_Nota_Entrada);

    auto* raiz = new QVBoxLayout(Panel_Client);
    auto* topo = new QHBoxLayout;
    topo->addWidget(new Label(Panel_Client, QStringLiteral("lbEmpresa"), tx("Empresa")));
    Combo_Empresa = new DBLookupComboBox(Panel_Client, QStringLiteral("Combo_Empresa"));
    Combo_Empresa->ListSource = DS_Empresa;
    Combo_Empresa->KeyField = QStringLiteral("CODIGO_EMPRESA");
    Combo_Empresa->ListField = QStringLiteral("RAZAO_SOCIAL");
    Combo_Empresa->setMinimumWidth(280);
    Combo_Empresa->OnChange = [this](QObject* s) { Combo_EmpresaCloseUp(s); };
    topo->addWidget(Combo_Empresa);
    lbCaminho = new Label(Panel_Client, QStringLiteral("lbCaminho"));
    topo->addWidget(lbCaminho, 1);
    topo->addWidget(new Label(Panel_Client, QStringLiteral("lbPeriodoEntrada"), tx("Período Entrada")));
    DataInicialEd = new DateEdit(Panel_Client, QStringLiteral("DataInicialEd"));
    DataFinalEd = new DateEdit(Panel_Client, QStringLiteral("DataFinalEd"));
    DataInicialEd->OnChange = [this](QObject* s) { DataInicialEdPropertiesEditValueChanged(s); };
    DataFinalEd->OnChange = [this](QObject* s) { DataFinalEdPropertiesEditValueChanged(s); };
    topo->addWidget(DataInicialEd);
    topo->addWidget(DataFinalEd);
    raiz->addLayout(topo);

    view_NotasEntrada = new Grid(Panel_Client, QStringLiteral("view_NotasEntrada"), DS_Nota_Entrada);
    const Qt::Alignment dir = Qt::AlignRight | Qt::AlignVCenter;
    AddColumns(view_NotasEntrada, {
        {.Caption = "", .FieldName = "CHECK", .Width = 30, .CheckBox = true},
        {.Caption = "Emp.", .FieldName = "CODIGO_EMPRESA", .Width = 40},
        {.Caption = "Mod.", .FieldName = "CODIGO_MODELO_DOCUMENTO", .Width = 40},
        {.Caption = "Esp.", .FieldName = "ESPECIE", .Width = 40},
        {.Caption = "Série", .FieldName = "SERIE", .Width = 40},
        {.Caption = "Documento", .FieldName = "NOTA_ENTRADA", .Width = 80},
        {.Caption = "Situação", .FieldName = "DESC_SITUACAO", .Width = 100},
        {.Caption = "Modo", .FieldName = "DESC_FORMA_EMISSAO", .Width = 80},
        {.Caption = "Categoria", .FieldName = "SEQUENCIAL_CATEGORIA_ENTRADA", .Width = 70},
        {.Caption = "Remetente", .FieldName = "CODIGO_CLIENTE_FORNECEDOR", .Width = 70},
        {.Caption = "Razão Social", .FieldName = "NOME_CLIENTE_FORNECEDOR", .Width = 220},
        {.Caption = "Emissão", .FieldName = "DATA_EMISSAO", .Width = 80},
        {.Caption = "Entrada", .FieldName = "DATA_ENTRADA", .Width = 80},
        {.Caption = "Valor Total", .FieldName = "VALOR_TOTAL", .Width = 90, .Alignment = dir},
        {.Caption = "Chave de Acesso", .FieldName = "CHAVE_ACESSO_NFE", .Width = 300},
        {.Caption = "Importada", .FieldName = "IMPORTADA_D", .Width = 60},
        {.Caption = "Criação", .FieldName = "CRIACAO", .Width = 150},
        {.Caption = "MDe", .FieldName = "ULTIMO_EVENTO", .Width = 150},
    });
    // SITUACAO is not displayed, but the cell style below reads it through the grid to colour the
    // row.
    AddHiddenColumns(view_NotasEntrada, {"SITUACAO", "SEQUENCIAL_NOTA_ENTRADA", "MDE"});
    raiz->addWidget(view_NotasEntrada, 1);

    auto* baixo = new QHBoxLayout;
    // Each tuple carries the address of the member pointer, and the loop fills the member through
    // it. The click handlers can therefore be attached only after the loop; before it the pointers
    // have no button.
    for (auto [b, nome, texto] : {std::tuple{&b_SelecionarTodos, "b_SelecionarTodos", "Selecionar Todos"},
                                  std::tuple{&b_DesmarcarTodos, "b_DesmarcarTodos", "Desmarcar Todos"},
                                  std::tuple{&b_InverterSelecao, "b_InverterSelecao", "Inverter Seleção"}}) {
        *b = new SpeedButton(Panel_Client, QString::fromLatin1(nome), tx(texto));
        baixo->addWidget(*b);
    }
    b_SelecionarTodos->OnClick = [this](QObject* s) { b_SelecionarTodosClick(s); };
    b_DesmarcarTodos->OnClick = [this](QObject* s) { b_DesmarcarTodosClick(s); };
    b_InverterSelecao->OnClick = [this](QObject* s) { b_InverterSelecaoClick(s); };
    baixo->addStretch(1);
    for (auto [l, nome, texto] : {std::tuple{&lbLegendaAbertas, "lbLegendaAbertas", "Abertas"},
                                  std::tuple{&lbLegendaAdvertencias, "lbLegendaAdvertencias", "Advertências"},
                                  std::tuple{&lbLegendaDivergentes, "lbLegendaDivergentes", "Divergentes"},
                                  std::tuple{&lbLegendaCanceladas, "lbLegendaCanceladas", "Canceladas"},
                                  std::tuple{&lbLegendaDenegadas, "lbLegendaDenegadas", "Denegadas"},
                                  std::tuple{&lbLegendaFechadas, "lbLegendaFechadas", "Fechadas"}}) {
        *l = new Label(Panel_Client, QString::fromLatin1(nome), tx(texto));
        baixo->addWidget(*l);
    }
    raiz->addLayout(baixo);

    // A selected cell returns early with white on navy, so the status colour shows only on the
    // other cells. There the text takes the font colour of the legend label for the row's
    // SITUACAO, read from the label at each call, so list and legend cannot drift apart. A status
    // without a legend stays black.
    view_NotasEntrada->OnCellStyle = [this](Grid& g, const GridCell& c) {
        GridCellStyle st;
        if (c.Selected) {
            st.Text = QColor(Qt::white);
            st.Background = QColor(0, 0, 0x80);
            return st;
        }
        st.Text = QColor(0, 0, 0);
        const QString s = g.Value(c.Record, QStringLiteral("SITUACAO")).toString();
        const std::pair<const char*, Label*> legendas[] = {{"D", lbLegendaDivergentes}, {"A", lbLegendaAbertas},
                                                           {"F", lbLegendaFechadas},    {"V", lbLegendaAdvertencias},
                                                           {"C", lbLegendaCanceladas},  {"R", lbLegendaDenegadas}};
        for (const auto& [codigo, legenda] : legendas)
            if (s == QLatin1String(codigo)) st.Text = FontColorOf(legenda);
        return st;
    };
}

void TF_Nota_Entrada_ExportarXml::FormShow(QObject* sender) {
    TF_DetailGrid5::FormShow(sender);
    velmo::OrdenaBotoesToolBar(ToolBar1);
}

// The formats are set again after each opening. FindField lets a column that the query does not
// return be passed over, so the lists of names may be wider than the query.
void TF_Nota_Entrada_ExportarXml::Q_Nota_EntradaAfterOpen(DataSet& d) {
    for (const char* c : {"TOTAL_PRODUTOS", "DESCONTOS", "FRETE", "DESPESAS_ACESSORIAS", "VALOR_TOTAL", "VALOR_IPI", "VALOR_SERVICO",
                          "VALOR_TITULO"})
        if (auto* f = d.FindField(QString::fromLatin1(c))) f->DisplayFormat = QStringLiteral("###,###,##0.00");
    for (const char* c : {"SUBSTITUICAO_ICMS", "PESO_BRUTO", "PESO_LIQUIDO", "QUANTIDADE_VOLUMES"})
        if (auto* f = d.FindField(QString::fromLatin1(c))) f->DisplayFormat = QStringLiteral(",0.00");
    // The mask splits the 44 digits of the access key into its parts for reading: 2, 4, 14, 2, 3,
    // 9, 9 and 1. The export takes its key from CHAVE, so the mask has no bearing on file names.
    if (auto* f = d.FindField(QStringLiteral("CHAVE_ACESSO_NFE")))
        f->EditMask = QStringLiteral("99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_");
    // Without a configured mask the document number keeps its default format.
    if (!MascaraNumeroDocumento.isEmpty())
        if (auto* f = d.FindField(QStringLiteral("NOTA_ENTRADA"))) {
            f->DisplayFormat = MascaraNumeroDocumento;
            f->EditMask = MascaraNumeroDocumento;
        }
}

// Each date is replaced on its own by the server's current day when it is empty or incomplete, so
// two empty dates ask for today alone. Both parameters carry midnight, the final one too. The
// query is closed before its parameters change, and the reopened list does not keep ticks made
// before.
void TF_Nota_Entrada_ExportarXml::abreNotas(qint64 empresa) {
    const QDate hoje = velmo::RetornaDataServidor().date();
    const QDate ini = DataInicialEd->Date().isValid() ? DataInicialEd->Date() : hoje;
    const QDate fim = DataFinalEd->Date().isValid() ? DataFinalEd->Date() : hoje;
    Q_Nota_Entrada->Close();
    Q_Nota_Entrada->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
    Q_Nota_Entrada->ParamByName(QStringLiteral("DATA_INICIAL")).setValue(QDateTime(ini, QTime(0, 0)));
    Q_Nota_Entrada->ParamByName(QStringLiteral("DATA_FINAL")).setValue(QDateTime(fim, QTime(0, 0)));
    Q_Nota_Entrada->Open();
}

void TF_Nota_Entrada_ExportarXml::AtualizaDados() {
    Q_Empresa->Close();
    Q_Empresa->Open();
    // The row found here feeds the three steps below, so it has to be settled first: the combo,
    // the path label and the note list all read from the current company. If the navigator's
    // company is not in the list, the first one is taken.
    if (!Q_Empresa->Locate(QStringLiteral("CODIGO_EMPRESA"), EmpresaNavegador)) Q_Empresa->First();
    Combo_Empresa->SetKeyValue(Q_Empresa->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    lbCaminho->setText(Q_Empresa->FieldByName(QStringLiteral("CAMINHO_BASE")).AsString());
    abreNotas(Q_Empresa->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger());
}

void TF_Nota_Entrada_ExportarXml::Q_EmpresaAfterScroll(DataSet& d) {
    lbCaminho->setText(d.FieldByName(QStringLiteral("CAMINHO_BASE")).AsString());
}

// Moving Q_Empresa along with the combo matters beyond the path label: B_GravaClick reads the base
// path and the CGC from its current row, which must be the company whose notes are listed. With
// nothing chosen the notes are asked for company 0.
void TF_Nota_Entrada_ExportarXml::Combo_EmpresaCloseUp(QObject*) {
    const QVariant k = Combo_Empresa->KeyValue();
    Q_Empresa->Locate(QStringLiteral("CODIGO_EMPRESA"), k);
    abreNotas(k.isNull() ? 0 : k.toLongLong());
}

// A date half typed names no day yet: the list waits for a whole one.
void TF_Nota_Entrada_ExportarXml::DataInicialEdPropertiesEditValueChanged(QObject*) {
    if (DataInicialEd->Date().isValid()) AtualizaDados();
}

// Emptying the date does not reload either; the list stays as it is until a whole date is entered
// or a company is chosen.
void TF_Nota_Entrada_ExportarXml::DataFinalEdPropertiesEditValueChanged(QObject*) {
    if (DataFinalEd->Date().isValid()) AtualizaDados();
}

// Goes through every row of the query, whichever one is current, and stores what novo makes of the
// present tick. novo is a plain function pointer, so the lambdas passed in cannot capture
// anything. Controls are off during the walk, which keeps the grid from following each row, and
// the current record is restored at the end.
void TF_Nota_Entrada_ExportarXml::marca(int (*novo)(int atual)) {
    auto& q = *Q_Nota_Entrada;
    if (!q.Active()) return;
    platform::db::ControlsOff quieto(q, platform::db::ControlsOff::KeepRecord);
    for (q.First(); !q.Eof(); q.Next()) {
        q.Edit();
        q.FieldByName(kMarca).SetValue(novo(int(q.FieldByName(kMarca).AsInteger())));
        q.Post();
    }
}

void TF_Nota_Entrada_ExportarXml::b_SelecionarTodosClick(QObject*) {
    marca([](int) { return 1; });
}

void TF_Nota_Entrada_ExportarXml::b_DesmarcarTodosClick(QObject*) {
    marca([](int) { return 0; });
}

void TF_Nota_Entrada_ExportarXml::b_InverterSelecaoClick(QObject*) {
    // Any value other than 1 counts as not ticked, so it becomes 1.
    marca([](int a) { return a == 1 ? 0 : 1; });
}

// Everything that can be refused for the run as a whole is checked before the clerk is asked, and
// nothing is written before the answer. The code after a refusal counts on its not returning: an
// empty base or an empty file path must not reach the writing below.
void TF_Nota_Entrada_ExportarXml::B_GravaClick(QObject*) {
    auto& q = *Q_Nota_Entrada;
    int marcadas = 0;
    if (q.Active()) {
        platform::db::ControlsOff quieto(q, platform::db::ControlsOff::KeepRecord);
        for (q.First(); !q.Eof(); q.Next())
            if (q.FieldByName(kMarca).AsString() == QLatin1String("1")) ++marcadas;
    }
    if (marcadas == 0) RecusaCaixa(tx("Não há notas fiscais selecionadas."), tx("Informação"), MB_OK | MB_ICONINFORMATION);
    // With the company query closed, the base stays empty and the check below refuses the export.
    const QString base = Q_Empresa->Active() ? Q_Empresa->FieldByName(QStringLiteral("CAMINHO_BASE")).AsString().trimmed() : QString();
    const QString cgc = Q_Empresa->Active() ? Q_Empresa->FieldByName(QStringLiteral("CGC")).AsString() : QString();
    if (base.isEmpty())
        RecusaCaixa(tx("É necessário configurar o Caminho Base na aba \"Importação XML\" dos Parâmetros Fiscais."), tx("Informação"),
                    MB_OK | MB_ICONINFORMATION);
    if (MessageDlg(tx("Deseja exportar o arquivo XML das Notas selecionadas?"), MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
        return;
    {
        platform::db::ControlsOff quieto(q, platform::db::ControlsOff::KeepRecord);
        for (q.First(); !q.Eof(); q.Next()) {
            if (q.FieldByName(kMarca).AsString() == QLatin1String("1")) {
                QString erro;
                const QString nota = q.FieldByName(QStringLiteral("NOTA_ENTRADA")).AsString();
                const QString arquivo = ArquivoXmlNotaEntrada(base, cgc, q.FieldByName(QStringLiteral("DATA_ENTRADA")).AsDate(),
                                                              q.FieldByName(QStringLiteral("CHAVE")).AsString(), nota, erro);
                // The first note that cannot be exported ends the whole run. With three notes
                // ticked and the second one bad, the first is already written and unticked, while
                // the second and third keep their ticks for the next attempt.
                if (arquivo.isEmpty()) Recusa(erro, MsgDlgType::mtError);
                const QString pasta = QFileInfo(arquivo).path();
                // mkpath creates the missing levels in one go and also succeeds when the folder is
                // already there, so the second note of a month passes here as well.
                if (!QDir().mkpath(pasta)) Recusa(tx("Não foi possível criar a pasta \"") + pasta + tx("\"."), MsgDlgType::mtError);
                // A file of that name already there is the note's, exported before: left as it is.
                if (!QFileInfo::exists(arquivo)) {
                    QFile f(arquivo);
                    const QByteArray xml = q.FieldByName(QStringLiteral("DOWNLOAD")).AsBytes();
                    // NewOnly makes the opening fail if the file has appeared since the check
                    // above, for instance from another workstation exporting the same note, so an
                    // existing file is not overwritten.
                    bool gravou = f.open(QIODevice::WriteOnly | QIODevice::NewOnly);
                    if (gravou) {
                        // A short write counts as a failure, as on a full disk. flush stands first
                        // in its condition so that it runs even after a failed write, and its own
                        // failure counts too.
                        gravou = f.write(xml) == xml.size();
                        gravou = f.flush() && gravou;
                        f.close();
                        // A partial file has to go: the next run would find it by name, take the
                        // note as exported and leave it truncated.
                        if (!gravou) f.remove();
                    }
                    // When the opening failed because someone else had just created the file, the
                    // file exists and the note counts as exported; only a failure that leaves no
                    // file is reported.
                    if (!gravou && !QFileInfo::exists(arquivo))
                        Recusa(tx("Não foi possível gravar o arquivo \"") + arquivo + tx("\"."), MsgDlgType::mtError);
                }
            }
            // The tick is taken off only after the steps above have passed, which is what lets an
            // interrupted run continue. Rows that were not ticked are set to 0 as well.
            q.Edit();
            q.FieldByName(kMarca).SetValue(0);
            q.Post();
        }
    }
    // Reached only when no note was refused, so the message speaks for all the ticked ones,
    // including those whose file was already there.
    MessageBox(tx("Arquivos exportados com sucesso no caminho \"") + base + tx("\"!"), tx("Informação"), MB_OK | MB_ICONINFORMATION);
}

}  // namespace purchase
