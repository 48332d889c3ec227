/*
 * Lets the user tick the notes of a billed load and prints their bank slips, on pre-printed forms
 * or on a laser printer. The constructor builds queries and controls, and FormShow reads the
 * company's settings, which decide the print button that can be used. Both print handlers check
 * the input, put the ticked note keys in selection list 0, rebuild their query from its stored
 * design text and read Q_Nota again at the end. The forms handler passes its query to the bank's
 * routine, while the laser handler walks the titles itself. Q_Nota has to be open before the form
 * is shown for the preselection to work.
 */
#include "slips/U_Nota_Faturada_Detalhe_Impressao.h"

#include <set>

#include "frame/U_Impressao.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Format.h"
#include "platform/ui/Dialogs.h"
#include "slips/U_EdocImpressaoBoleto.h"
#include "slips/U_MontagemBoleto.h"
#include "slips/U_Nota_Faturada_Detalhe_Impressao_SQL.h"
#include "slips/U_ObservacaoBoleto.h"

namespace slips {

using namespace platform::ui;
using platform::db::Sql;

GlobalForm<TF_Nota_Faturada_Detalhe_Impressao> F_Nota_Faturada_Detalhe_Impressao;

namespace {

// The comparison is exact and case-sensitive. A match turns on the length check of the first slip
// number in b_imprimeClick.
bool ramoFrigDetalhe(const QString& ramo) { return ramo == QLatin1String("FRIG") || ramo == QLatin1String("SOAP"); }

// A company of 0 means the opener set none, and the current company of velmo::RetornaEmpresa is
// used. The cast makes the value bind as an integer instead of a double.
QVariant empresaDoDialogo(double empresa) { return empresa != 0 ? QVariant((long long)empresa) : velmo::RetornaEmpresa(); }

}  // namespace

TF_Nota_Faturada_Detalhe_Impressao::TF_Nota_Faturada_Detalhe_Impressao(Form* owner) : TF_Single_Form(owner) {
    setObjectName(QStringLiteral("F_Nota_Faturada_Detalhe_Impressao"));
    const QString titulo = QStringLiteral("Detalhe Nota Faturada");
    setWindowTitle(titulo);
    AddTranslation(QString(), QStringLiteral("Caption"), {titulo, titulo, titulo});
    resize(900, 480);
    // Each query gets the form as its parent and its name as object name. The SQL is read as
    // UTF-8, so accented characters in a text survive.
    const auto consulta = [this](const char* nome, const char* sql) {
        auto* q = new platform::db::Query(this);
        q->setObjectName(QString::fromLatin1(nome));
        q->SetSql(QString::fromUtf8(sql));
        return q;
    };
    Q_Nota = consulta("Q_Nota", Q_NotaBoleto_SQL);
    Q_NotaMarchant = consulta("Q_NotaMarchant", Q_NotaBoletoMarchant_SQL);
    Q_Indice = consulta("Q_Indice", Q_IndiceBoleto_SQL);
    Q_Impressao_Boleto = consulta("Q_Impressao_Boleto", Q_Impressao_Boleto_SQL);
    Q_SequenciaBoleto = consulta("Q_SequenciaBoleto", Q_SequenciaBoleto_SQL);
    // The copy is taken before a print handler appends its filter and order. Starting from the
    // query's current text instead would add both a second time on the second print.
    sql_impressao_boleto = Q_Impressao_Boleto->SqlText();
    Q_Impressao_Boleto_Laser = consulta("Q_Impressao_Boleto_Laser", Q_Impressao_Boleto_Laser_Dialogo_SQL);
    sql_boleto_laser = Q_Impressao_Boleto_Laser->SqlText();
    Q_Nota->AfterOpen = [this](platform::db::DataSet& ds) { Q_NotaAfterOpen(ds); };

    b_imprime = ToolBar1->AddButton(QStringLiteral("b_imprime"), QStringLiteral("&Imprimir"));
    B_ImpressaoLaser = ToolBar1->AddButton(QStringLiteral("B_ImpressaoLaser"), QStringLiteral("Impressão a &Laser"));
    B_ImpressaoLaser->resize(125, ToolBar1->ButtonHeight);
    // Stays hidden until FormShow has read the company's laser switch.
    B_ImpressaoLaser->setVisible(false);

    auto* topo = new Panel(Panel_Client, QStringLiteral("Panel1"));
    topo->resize(880, 64);
    Panel::SetAlign(topo, Align::Top);
    const auto rotulo = [topo](const char* nome, const char* texto, int x, int y, int w) {
        auto* l = new Label(topo, QString::fromLatin1(nome), QString::fromUtf8(texto));
        l->setGeometry(x, y, w, 18);
        return l;
    };
    const auto numero = [topo](const char* nome, int x, int y, int w) {
        auto* e = new velmo::TNumEdit(topo, QString::fromLatin1(nome));
        e->SetDecimals(0);
        e->SetShowSeparator(false);
        e->setGeometry(x, y, w, 24);
        return e;
    };
    Label2 = rotulo("Label2", "Banco", 8, 4, 60);
    CurrencyEdit1 = numero("CurrencyEdit1", 8, 24, 70);
    b_banco = new SpeedButton(topo, QStringLiteral("b_banco"), QStringLiteral("..."));
    b_banco->setToolTip(QStringLiteral("Pesquisa Bancos"));
    b_banco->setGeometry(80, 24, 24, 24);
    Label5 = rotulo("Label5", "<Todos>", 110, 28, 220);
    Label1 = rotulo("Label1", "Data Base", 340, 4, 100);
    AdrockDateTimeEdit1 = new DateEdit(topo, QStringLiteral("AdrockDateTimeEdit1"));
    AdrockDateTimeEdit1->setGeometry(340, 24, 100, 24);
    Label3 = rotulo("Label3", "Nro. 1º Boleto", 456, 4, 130);
    boleto_1 = numero("boleto_1", 456, 24, 130);
    Label4 = rotulo("Label4", "Confirme Nro. 1º Boleto", 600, 4, 170);
    boleto_2 = numero("boleto_2", 600, 24, 130);
    CheckBox1 = new CheckBox(topo, QStringLiteral("CheckBox1"), QStringLiteral("Selecionar Todos"));
    CheckBox1->setGeometry(745, 26, 130, 20);

    DS_Nota = new DataSource(this, QStringLiteral("DS_Nota"), Q_Nota);
    DBGrid1 = new DBGrid(Panel_Client, QStringLiteral("DBGrid1"), DS_Nota);
    Panel::SetAlign(DBGrid1, Align::Client);
    // The grid's multiple selection is the set of ticked notes; the print handlers read it through
    // SelectedRecords.
    DBGrid1->ReadOnly = true;
    DBGrid1->SetMultiSelect(true);
    // The last column is hidden but holds the note key that both print handlers read for each
    // ticked record.
    AddColumns(DBGrid1, {
        {.Caption = "Banco", .FieldName = "CODIGO_BANCO", .Width = 55},
        {.Caption = "Nota Fiscal", .FieldName = "NOTA_SAIDA", .Width = 80},
        {.Caption = "Data Emissão", .FieldName = "DATA_EMISSAO", .Width = 90},
        {.Caption = "Valor Total", .FieldName = "VALOR_TOTAL", .Width = 100, .Alignment = Qt::AlignRight | Qt::AlignVCenter},
        {.Caption = "CNPJ", .FieldName = "CGC", .Width = 130},
        {.Caption = "Razão Social", .FieldName = "RAZAO_SOCIAL", .Width = 250},
        {.Caption = "Situação Título", .FieldName = "SITUACAO", .Width = 100},
        {.Caption = "Nota", .FieldName = "SEQUENCIAL_NOTA_SAIDA", .Visible = false},
    });

    RDprint = new platform::print::DotMatrixPrinter(this);
    RDprint->setObjectName(QStringLiteral("RDprint"));
    // At six lines per inch, 24 lines make a form 4 inches high. These sizes have to match the
    // pre-printed paper, or the text drifts from one slip to the next.
    RDprint->TamanhoQteLinhas = 24;
    RDprint->TamanhoQteColunas = 82;
    RDprint->TamanhoQteLPP = platform::print::LinhasPorPolegada::Seis;
    RDprint->FonteTamanhoPadrao = platform::print::TamanhoFonte::S12cpp;
    RDprint->OpcoesPreview.Preview = false;
    // A job cancelled in the progress window ends the print where it is.
    RDprint->OnCancel = [] {};

    // The handlers are connected last, when the controls they use all exist.
    CheckBox1->OnClick = [this](QObject* s) { CheckBox1Click(s); };
    CurrencyEdit1->OnExit = [this](QObject* s) { CurrencyEdit1Exit(s); };
    b_banco->OnClick = [this](QObject* s) { b_bancoClick(s); };
    LigaPesquisaF3(CurrencyEdit1, b_banco);
    b_imprime->OnClick = [this](QObject* s) { b_imprimeClick(s); };
    B_ImpressaoLaser->OnClick = [this](QObject* s) { B_ImpressaoLaserClick(s); };
}

void TF_Nota_Faturada_Detalhe_Impressao::Q_NotaAfterOpen(platform::db::DataSet& ds) {
    // FindField gives null for a missing column, so a note text without VALOR_TOTAL still opens.
    // The format keeps a leading zero and two decimals.
    if (auto* f = ds.FindField(QStringLiteral("VALOR_TOTAL"))) f->DisplayFormat = QStringLiteral("###,###,##0.00");
}

void TF_Nota_Faturada_Detalhe_Impressao::marcaTodas() {
    // Does nothing while the notes are closed. Moving to the first record at the end matters to
    // FormShow, which takes the bank from the current record right after this call.
    if (!Q_Nota->Active()) return;
    DBGrid1->SelectAll();
    Q_Nota->First();
}

// Runs at each showing, so the settings are read again then but not while the dialog stays open.
// The base class goes first.
void TF_Nota_Faturada_Detalhe_Impressao::FormShow(QObject* sender) {
    TF_Single_Form::FormShow(sender);
    Metodo_Faturamento = Sql(QString::fromUtf8(Boleto_CalculoFaturamento_SQL)).Text();
    Calculo_Mora = velmo::RetornaConfig(QStringLiteral("calculo_mora")).toString();
    Calculo_Multa = velmo::RetornaConfig(QStringLiteral("calculo_multa")).toString();
    const QVariant empresa = empresaDoDialogo(Empresa);
    ImprimeBoletoLaser = Sql(QString::fromUtf8(Boleto_ImprimeLaser_SQL)).Bind("EMPRESA", empresa).Value().toInt();
    // Only 1 is the laser printing; anything else prints on the pre-printed forms.
    const bool laser = ImprimeBoletoLaser == 1;
    // Just one of the two buttons can be used: with laser printing the forms button stays visible
    // but disabled, and without it the laser button is hidden.
    B_ImpressaoLaser->setVisible(laser);
    b_imprime->setEnabled(!laser);
    RamoAtividade = velmo::RetornaRamoAtividade(empresa.toLongLong());

    marcaTodas();
    // Presets the bank of the first note. When the load has notes of several banks, the user still
    // has to choose another one or type 0.
    if (Q_Nota->Active() && !Q_Nota->IsEmpty())
        CurrencyEdit1->SetValue(Q_Nota->FieldByName(QStringLiteral("CODIGO_BANCO")).AsFloat());

    if (laser) {
        // Laser slips get their numbers title by title from GeraNossoNumeroTitulo, so there is no
        // first number to type.
        for (velmo::TNumEdit* e : {boleto_1, boleto_2}) {
            e->setEnabled(false);
            SetColor(e, clMenu());
            e->SetValue(0);
        }
    } else {
        // Closing first forces a new read when the dialog is shown again. The title found here is
        // the key for looking up the next number.
        Q_SequenciaBoleto->Close();
        Q_SequenciaBoleto->Open();
        const QVariant titulo = Q_SequenciaBoleto->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value();
        Sql proximo(QString::fromUtf8(Boleto_ProximoNumero_SQL));
        proximo.Bind("sequencial_titulo_receber", titulo);
        auto& q = proximo.Open();
        if (!q.IsEmpty()) {
            // Both fields get the same suggestion, so accepting it passes the confirmation check
            // in b_imprimeClick. When the look-up has no row, the fields keep what they had.
            for (velmo::TNumEdit* e : {boleto_1, boleto_2}) {
                e->setEnabled(true);
                SetColor(e, clWindow());
                e->SetValue(q.FieldByName(QStringLiteral("NUMERO_TITULO_BANCO")).AsFloat());
            }
        }
    }
    // Starting on the bank field means that leaving it runs CurrencyEdit1Exit, which puts the name
    // of the preset bank in Label5.
    CurrencyEdit1->setFocus();
}

void TF_Nota_Faturada_Detalhe_Impressao::CheckBox1Click(QObject*) {
    // Clearing the box leaves the ticks as they are.
    if (CheckBox1->Checked()) marcaTodas();
}

// Code 0 stands for all banks. Other codes are looked up by key, and a null result leaves the
// label empty.
void TF_Nota_Faturada_Detalhe_Impressao::CurrencyEdit1Exit(QObject*) {
    const long long codigo = (long long)CurrencyEdit1->Value();
    if (codigo == 0) {
        Label5->setText(QStringLiteral("<Todos>"));
        return;
    }
    Label5->setText(velmo::RetornaValorCampo(QStringLiteral("VELMO_FIN.BANCO"), QStringLiteral("Nome"),
                                             QStringLiteral("Codigo_Banco"), QString(), codigo)
                        .toString());
}

void TF_Nota_Faturada_Detalhe_Impressao::b_bancoClick(QObject*) {
    CurrencyEdit1->setFocus();
    // The search form is shared, so its query and options are set again before it opens. A null
    // result means nothing was chosen, and the current bank stays.
    auto* p = velmo::F_PesquisaGlobal.get();
    if (!p) return;
    p->Query->SetSql(QString::fromUtf8(Boleto_PesquisaBanco_SQL));
    p->ResultField = 1;
    p->WordSearch = true;
    const QVariant r = p->Open();
    if (r.isNull()) return;
    CurrencyEdit1->SetValue(r.toDouble());
    // Called directly because setting the value in code does not move the focus out of the field,
    // and the bank name would stay old.
    CurrencyEdit1Exit(CurrencyEdit1);
}

// The checks run in order: first number, its confirmation, its length, the ticks and the single
// bank. Each failure shows its message and leaves through Abort, before the bank's routine is
// called or the query is touched.
void TF_Nota_Faturada_Detalhe_Impressao::b_imprimeClick(QObject*) {
    // Selection list 0 is also filled by the laser handler. Keys left from an earlier print would
    // otherwise join this one.
    velmo::LimpaClausulaIn(0);
    // A click can arrive while a field is still being edited; without the commit, Value would
    // return the number from before the typing.
    boleto_1->CommitPendingEdit();
    boleto_2->CommitPendingEdit();
    CurrencyEdit1->CommitPendingEdit();
    const double primeiro = boleto_1->Value();
    if (primeiro == 0) {
        MessageDlg(QStringLiteral("Digite o número do primeiro boleto!"), MsgDlgType::mtError, mbOK);
        rtl::Abort();
    }
    // The fields have no decimals, so comparing the doubles directly is exact for slip numbers.
    // Typing 1001 and then 1010 clears both fields, and the number has to be entered twice again.
    if (primeiro != boleto_2->Value()) {
        MessageDlg(QStringLiteral("Número do boleto não confere! Digite novamente!"), MsgDlgType::mtWarning, mbOK);
        boleto_1->clear();
        boleto_2->clear();
        boleto_1->setFocus();
        rtl::Abort();
    }
    // The format pads with zeros up to 11 digits, so only longer numbers fail. 123 becomes
    // 00000000123 and passes, while 123456789012 keeps its 12 digits and is refused.
    if (ramoFrigDetalhe(RamoAtividade) && rtl::FormatFloat(QStringLiteral("00000000000"), primeiro).size() != 11) {
        MessageDlg(QStringLiteral("Número de Boleto inválido!"), MsgDlgType::mtError, mbOK);
        rtl::Abort();
    }

    const std::vector<int> marcadas = Q_Nota->Active() ? DBGrid1->SelectedRecords() : std::vector<int>{};
    if (marcadas.empty()) {
        MessageDlg(QStringLiteral("Selecione alguma Nota para poder imprimir o boleto!!!"), MsgDlgType::mtWarning, mbOK);
        rtl::Abort();
    }
    // The bank chosen decides the routine; with every bank, the ticked notes must share one.
    banco = CurrencyEdit1->Value();
    // Sets, because several ticked rows may carry the same note or bank. Two rows of note 500
    // insert its key once, and their shared bank counts as one. A row without a bank counts as
    // bank 0.
    std::set<long long> bancos, notas;
    for (int rec : marcadas) {
        bancos.insert(DBGrid1->Value(rec, QStringLiteral("CODIGO_BANCO")).toLongLong());
        notas.insert(DBGrid1->Value(rec, QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).toLongLong());
    }
    if (banco == 0) {
        if (bancos.size() > 1) {
            MessageDlg(QStringLiteral("Selecione notas de um único banco para imprimir os boletos!"), MsgDlgType::mtWarning, mbOK);
            rtl::Abort();
        }
        // At least one row is ticked at this point, so the set has a first element.
        banco = double(*bancos.begin());
    }
    // The keys go in after the last check, so an aborted print leaves the list empty.
    for (long long n : notas) velmo::InsereClausulaIn(0, n);

    auto& q = *Q_Impressao_Boleto;
    q.Close();
    // The text is complete before the parameters below are set. The query is left closed here, as
    // opening it belongs to the routine.
    q.SetSql(sql_impressao_boleto + QString::fromUtf8(Impressao_Boleto_FiltroNotas_SQL) +
             QString::fromUtf8(Impressao_Boleto_Ordem_SQL));
    q.ParamByName(QStringLiteral("numero_primeiro_boleto")).setAsInteger((long long)primeiro);
    q.ParamByName(QStringLiteral("banco")).setAsInteger((long long)banco);
    const QDate base = AdrockDateTimeEdit1->Date();
    // An empty date is passed as null, and a valid one as midnight at the start of that day.
    if (base.isValid())
        q.ParamByName(QStringLiteral("data_base")).setAsDateTime(base.startOfDay());
    else
        q.ParamByName(QStringLiteral("data_base")).clear();

    // The routine updates the titles: the list is read again, also after a failure.
    const auto refresca = [this] {
        Q_Nota->Close();
        Q_Nota->Open();
    };
    const QString rotina = Sql(QString::fromUtf8(Boleto_ProcedureBanco_SQL)).Bind("CODIGO_BANCO", (long long)banco).Text();
    try {
        // The routine receives the addresses of the two pointer members, not the objects
        // themselves. If its library cannot be loaded, the user gets a warning and the code goes
        // on to the normal reread below.
        velmo::ExecutaImpressao(velmo::TipoDocumento::Boleto, rotina, &Q_Impressao_Boleto, &RDprint);
    } catch (const velmo::ErroCarregandoDll&) {
        MessageBox(QStringLiteral("Não foi possível executar a impressão de boletos do banco"),
                   QStringLiteral("Erro na impressão"), MB_ICONWARNING);
    } catch (...) {
        // The routine's own error is the one the user sees.
        try {
            refresca();
        } catch (...) {
        }
        // The nested handler has already finished, so the bare throw passes on the routine's
        // exception and not one from the reread.
        throw;
    }
    refresca();
}

// Checks the bank and the ticks, opens the titles, then takes a number and prints for each title
// in turn. Each title goes either through the COM route or through gbBoleto. Since numbers are
// committed as they are taken, the general checks all come before the loop.
void TF_Nota_Faturada_Detalhe_Impressao::B_ImpressaoLaserClick(QObject*) {
    CurrencyEdit1->CommitPendingEdit();
    banco = CurrencyEdit1->Value();
    // Unlike the forms print, this one does not derive the bank from the ticked notes; 0 is
    // refused.
    if (banco == 0) {
        ShowMessage(QStringLiteral("Não é possível imprimir os boletos para o banco 000!!!"));
        rtl::Abort();
    }
    const std::vector<int> marcadas = Q_Nota->Active() ? DBGrid1->SelectedRecords() : std::vector<int>{};
    if (marcadas.empty()) {
        MessageBox(QStringLiteral("Selecione alguma Nota para poder imprimir o boleto!!!"), QStringLiteral(".:: Advertência ::."),
                   MB_ICONWARNING);
        rtl::Abort();
    }
    // Every branch's notes go through the selection table: no key list is spliced into the text.
    velmo::LimpaClausulaIn(0);
    std::set<long long> notas;
    for (int rec : marcadas) notas.insert(DBGrid1->Value(rec, QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).toLongLong());
    for (long long n : notas) velmo::InsereClausulaIn(0, n);

    auto& q = *Q_Impressao_Boleto_Laser;
    q.Close();
    // Built from the design text at each click, like the forms query, but opened here because this
    // handler reads the titles itself.
    q.SetSql(sql_boleto_laser + QString::fromUtf8(Impressao_Boleto_Laser_FiltroNotas_SQL) +
             QString::fromUtf8(Impressao_Boleto_Laser_Ordem_SQL));
    q.ParamByName(QStringLiteral("BANCO")).setAsInteger((long long)banco);
    const QDate base = AdrockDateTimeEdit1->Date();
    if (base.isValid())
        q.ParamByName(QStringLiteral("DATA_BASE")).setAsDateTime(base.startOfDay());
    else
        q.ParamByName(QStringLiteral("DATA_BASE")).clear();
    q.ParamByName(QStringLiteral("OPCAO_VALOR")).setAsInteger(0);
    q.Open();
    // Reached, for instance, when the ticked notes have no title for the chosen bank.
    if (q.IsEmpty()) {
        MessageDlg(QStringLiteral("Não há boletos a serem impressos para este banco!"), MsgDlgType::mtError, mbOK);
        rtl::Abort();
    }
    // Stops here, before the loop has taken a slip number.
    if (q.FieldByName(QStringLiteral("CONTA_CORRENTE_DEFAULT")).IsNull()) {
        MessageDlg(QStringLiteral("Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!"), MsgDlgType::mtError,
                   mbOK);
        rtl::Abort();
    }
    // Captures the query by reference and reads the record current at the time of the call. The
    // same lambda therefore gives the first title's values here and each title's own values inside
    // the loop.
    auto campo = [&q](const char* c) { return q.FieldByName(QString::fromLatin1(c)).Value(); };
    auto financeiro = AbreConsultaLaser(Q_ParametrosFinanceiro_Dialogo_SQL, "CODIGO_EMPRESA", campo("CODIGO_EMPRESA"));
    const auto refresca = [this] {
        Q_Nota->Close();
        Q_Nota->Open();
    };
    // When permission is refused, no number is taken and no slip is printed; only the reread at
    // the end runs.
    if (velmo::PermiteImprimirBoletosNota(q.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsInteger())) {
        for (q.First(); !q.Eof(); q.Next()) {
            const QVariant bancoCorrespondente = campo("BANCO_CORRESPONDENTE");
            // Null and an empty text both mean that the title has no correspondent bank.
            const bool comCorrespondente = !bancoCorrespondente.isNull() && !bancoCorrespondente.toString().isEmpty();
            const AgenciaBoleto agencia = LeAgenciaBoleto(campo("SEQ_CONTA_CORRENTE_DEFAULT"), campo("SEQ_CONTA_CORRESPONDENTE"));
            auto parametros = AbreConsultaLaser(Q_Parametros_Dialogo_SQL, "codigo_empresa", campo("CODIGO_EMPRESA"));
            auto cedente = AbreConsultaLaser(Q_DadosCedente_Dialogo_SQL, "EMPRESA", campo("EMPRESA_LOCAL"));
            // Taken after the agency, parameter and assignor reads, so an error in one of them
            // stops the print before this title uses up a number.
            QString numero = GeraNossoNumeroTitulo(campo("SEQUENCIAL_TITULO_RECEBER"));
            // Bank and account are switched together: with a correspondent both come from it,
            // otherwise from the title's own bank and default account. Mixing them would check a
            // range that belongs to neither.
            const QVariant bancoNN = comCorrespondente ? bancoCorrespondente : campo("CODIGO_BANCO");
            const QVariant contaNN = comCorrespondente ? campo("SEQ_CONTA_CORRESPONDENTE") : campo("SEQ_CONTA_CORRENTE_DEFAULT");
            // Calling an empty std::function throws, hence the test.
            if (AcabouFaixaNN) AcabouFaixaNN(bancoNN, contaNN);

            ValoresObservacao valores;
            valores.SequencialTitulo = campo("SEQUENCIAL_TITULO_RECEBER");
            valores.DescontoAbatimento = q.FieldByName(QStringLiteral("DESCONTO_ABATIMENTO")).AsDecimal();
            valores.ValorMulta = q.FieldByName(QStringLiteral("VALOR_MULTA")).AsDecimal();
            // Declared inside the loop, so no flag or amount carries over from the previous title.
            FlagsObservacao flags;
            // Keeps a null observation apart from an empty one, which the COM route relies on to
            // skip ObservacaoDialogo. The field is read while the local query s still exists, and
            // the result is returned by value.
            const auto observacao = [&](const QVariant& bancoObservacao, const QVariant& conta) {
                Sql s(QString::fromUtf8(Q_Observacao_Banco_Dialogo_SQL));
                const auto& f = s.Bind("BANCO", bancoObservacao).Bind("SEQUENCIAL_CONTA_CORRENTE", conta).Open().FieldByName(
                    QStringLiteral("OBSERVACAO_BOLETO"));
                return f.IsNull() ? QVariant() : QVariant(f.AsString());
            };
            // A value of 1 sends the title through the COM route, and the continue at its end
            // keeps it from being printed again through gbBoleto.
            if (q.FieldByName(QStringLiteral("UTILIZA_COBREBEMX")).AsInteger() == 1) {
                // Saved before the next line may shorten the number. For bank 104 the first
                // character is dropped, so 24000000001 is passed as 4000000001 in numero while
                // numeroMontagem keeps all 11 characters.
                const QString numeroMontagem = numero;
                if (q.FieldByName(QStringLiteral("CODIGO_BANCO")).AsInteger() == 104) numero.remove(0, 1);
                // The correspondent bank the slip component still holds from the last laser title.
                const QString bc = gbBoleto.Cedente.ContaBancaria.BancoCorrespondente;
                const QVariant texto = observacao(bc.isEmpty() ? campo("CODIGO_BANCO") : QVariant(bc), campo("SEQ_CONTA_CORRENTE_DEFAULT"));
                // Declared before ctx so that it is destroyed after it; whatever the context takes
                // from this query stays valid for the whole title.
                std::unique_ptr<Sql> financeiroTitulo;
                const ContextoMontagemBoleto ctx = ContextoLaser(RotaBoleto::DialogoLaser, q, parametros->query(), cedente->query(),
                                                                 financeiroTitulo, Metodo_Faturamento, Calculo_Mora, Calculo_Multa);
                EntradaCobreBemX entrada{&financeiro->query(), &parametros->query(), Calculo_Mora, Calculo_Multa, numero,
                                         texto.isNull() ? QString() : ObservacaoDialogo(texto.toString(), valores, flags),
                                         numeroMontagem, ctx, {}};
                // A failure ends the whole run: slips already printed stay printed and later
                // titles get no number. The reread has to come before Abort, because the one at
                // the end of the method is then not reached.
                try {
                    ImprimeBoletoCobreBemX(q, agencia, entrada, CobreBemX);
                } catch (const ErroCobreBemX& e) {
                    MessageDlg(e.message(), MsgDlgType::mtError, mbOK);
                    refresca();
                    rtl::Abort();
                }
                continue;
            }
            std::unique_ptr<Sql> financeiroTitulo;
            const ContextoMontagemBoleto ctx = ContextoLaser(RotaBoleto::DialogoLaser, q, parametros->query(), cedente->query(),
                                                             financeiroTitulo, Metodo_Faturamento, Calculo_Mora, Calculo_Multa);
            // Correspondent 320 gets the observation of bank 320. With another correspondent, or
            // none, the title's own bank supplies the text, while the account is still the one
            // chosen in contaNN.
            const QVariant texto = observacao(bancoCorrespondente.toString() == QLatin1String("320") ? QVariant(320) : campo("CODIGO_BANCO"), contaNN);
            BoletoMontado saida;
            // Fills the shared gbBoleto, passing the lambda that turns the raw observation into
            // the final text with this title's amounts. It has to be printed before the next
            // title, which fills the same object again.
            PreencheTituloBoleto(q, ctx, numero, agencia, {texto, 0},
                                 [&](const QString& t, int) { return ObservacaoDialogo(t, valores, flags); }, flags, gbBoleto, saida);
            gbBoleto.Imprimir();
        }
    }
    // Shows the notes as they stand after the print, and also runs when permission was refused.
    refresca();
}

}  // namespace slips
