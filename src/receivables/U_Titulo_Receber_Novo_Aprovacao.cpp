// The approval road of a manual title and its stored report.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "frame/U_VELMO.h"
#include "frame/U_VELMO_SQL.h"
#include "platform/rtl/Abort.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/print/Report.h"
#include "platform/ui/Dialogs.h"
#include "platform/rtl/Format.h"
#include "receivables/U_GerarParcelasContasReceber.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe_SQL.h"

using platform::db::Sql;
using platform::print::BandaRelatorio;
using platform::print::ElementoRelatorio;
using platform::print::TipoBanda;

namespace receivables {

namespace {
QString u8(const char* t) { return QString::fromUtf8(t); }
}  // namespace

// Builds the printed sheet of one title from the report query. An empty result ends the method
// quietly, with nothing built or stored. GeraArquivo 1 goes on to print a PDF and store it in the
// title's attachment; the approval button calls it that way from inside its transaction, so an
// exception thrown here reaches that transaction.
void TF_Titulo_Receber_Novo::GeraRelatorio(const QVariant& Chave, const QDate& Data, int GeraArquivo) {
    // QTime() is an invalid time, and QDateTime turns it into midnight, so HOJE is the start of
    // the day given in Data.
    Sql consulta(Q_RelatorioTituloReceber_SQL, {{"CHAVE", Chave}, {"HOJE", QDateTime(Data, QTime())}});
    auto& q = consulta.Open();
    if (q.IsEmpty()) return;

    platform::print::Relatorio ppReport_Ocorrencia;
    ppReport_Ocorrencia.TamanhoPapel = QPageSize(QPageSize::Letter);
    // The report holds a pointer to q, not a copy of its row, so consulta must stay open until
    // Print has run.
    ppReport_Ocorrencia.DataSet = &q;
    ppReport_Ocorrencia.Titulo = QString::fromUtf8("Título a Receber Manual");
    auto& cabecalho = ppReport_Ocorrencia.adicionaBanda(TipoBanda::Titulo, QStringLiteral("Titulo"), 60);
    auto logo = ElementoRelatorio::Em(ElementoRelatorio::Imagem, 0, 0, 120);
    logo.height = 50;
    logo.imagem = velmo::RetornaLogotipo();
    cabecalho.adiciona(logo);
    auto titulo = ElementoRelatorio::Em(ElementoRelatorio::Rotulo, 200, 15, 400, QString::fromUtf8("Título a Receber Manual"));
    titulo.tamanhoFonte = 14;
    titulo.negrito = true;
    cabecalho.adiciona(titulo);

    auto& detalhe = ppReport_Ocorrencia.adicionaBanda(TipoBanda::Detalhe, QStringLiteral("Detalhe"), 460);
    // One entry for each printed row: caption, column and display format, in printing order. An
    // empty format leaves the value as the field gives it. Captions are read as UTF-8 because of
    // their accents, column names as Latin-1.
    const struct {
        const char* rotulo;
        const char* campo;
        const char* formato;
    } linhas[] = {{"Local", "LOCAL", ""}, {"Empresa", "EMPRESA", ""}, {"Chave", "CHAVE", ""}, {"Número", "NUMERO_TITULO", ""},
                  {"Espécie", "ESPECIE", ""}, {"Cliente", "CLIENTE", ""}, {"Emitente", "EMITENTE", ""}, {"Agente", "AGENTE", ""},
                  {"Conta Contábil", "CONTA_CONTABIL", ""}, {"Banco", "BANCO", ""}, {"Conta Corrente", "CONTA_CORRENTE", ""},
                  {"Movimento", "DATA_EMISSAO", "dd/mm/yyyy"}, {"Vencimento Original", "DATA_VENCIMENTO_ORIGINAL", "dd/mm/yyyy"},
                  {"Vencimento", "DATA_VENCIMENTO", "dd/mm/yyyy"}, {"Moeda", "MOEDA", ""}, {"Valor", "VALOR", "#,0.00;-#,0.00"},
                  {"Multa", "MULTA", "#,0.00;-#,0.00"}, {"Mora Diária", "MORA_DIARIA", "#,0.00;-#,0.00"},
                  {"Desconto", "DESCONTO", "#,0.00;-#,0.00"}, {"%        Até", "DATA_DESCONTO", "dd/mm/yyyy"},
                  {"Abatimento", "ABATIMENTO", "#,0.00;-#,0.00"}, {"Valor Atualizado", "VALOR_ATUALIZADO", "#,0.00;-#,0.00"},
                  {"Criação", "CRIACAO", ""}};
    // The 23 rows of the table stand 18 apart, so the remark that follows the loop starts at 23 x
    // 18 = 414. The band is 460 high, which leaves 46 for the memo; a new row in the table takes
    // 18 of that.
    double topo = 0;
    for (const auto& l : linhas) {
        auto r = ElementoRelatorio::Em(ElementoRelatorio::Rotulo, 0, topo, 140, QString::fromUtf8(l.rotulo));
        r.negrito = true;
        detalhe.adiciona(r);
        auto c = ElementoRelatorio::Em(ElementoRelatorio::Campo, 150, topo, 500);
        c.campo = QString::fromLatin1(l.campo);
        c.formato = QString::fromLatin1(l.formato);
        detalhe.adiciona(c);
        topo += 18;
    }
    auto r = ElementoRelatorio::Em(ElementoRelatorio::Rotulo, 0, topo, 140, QString::fromUtf8("Observação"));
    r.negrito = true;
    detalhe.adiciona(r);
    auto memo = ElementoRelatorio::Em(ElementoRelatorio::Memo, 150, topo, 500);
    memo.campo = QStringLiteral("OBSERVACAO");
    detalhe.adiciona(memo);

    auto& rodape = ppReport_Ocorrencia.adicionaBanda(TipoBanda::RodapePagina, QStringLiteral("Rodape"), 20);
    rodape.adiciona(ElementoRelatorio::Em(ElementoRelatorio::Rotulo, 0, 0, 150, QStringLiteral("QUORVANE Software")));
    auto emissao = ElementoRelatorio::Em(ElementoRelatorio::DataHora, 160, 0, 170, QString::fromUtf8("Emissão: "));
    emissao.formato = QStringLiteral("dd/mm/yyyy hh:nn");
    rodape.adiciona(emissao);
    rodape.adiciona(ElementoRelatorio::Em(ElementoRelatorio::Rotulo, 340, 0, 200, QString::fromUtf8("Usuário: ") + velmo::RetornaUsuario()));
    rodape.adiciona(ElementoRelatorio::Em(ElementoRelatorio::NumeroPagina, 600, 0, 80));

    if (GeraArquivo != 1) return;
    // Written under the temporary folder and removed once stored; the stored name keeps its form.
    const QString nome = q.FieldByName(QStringLiteral("ARQUIVO")).AsString() + QStringLiteral(".PDF");
    // The folder and the file in it are deleted when pasta goes out of scope, so nothing is left
    // behind when reading or storing the PDF throws.
    QTemporaryDir pasta;
    if (!pasta.isValid()) throw std::runtime_error("Não foi possível criar a pasta temporária do relatório.");
    const QString arquivo = pasta.filePath(nome);
    ppReport_Ocorrencia.Dispositivo = QStringLiteral("PDFFile");
    ppReport_Ocorrencia.NomeArquivo = arquivo;
    // A print dialog here would keep the caller's transaction open while the clerk decides.
    ppReport_Ocorrencia.MostrarDialogoImpressao = false;
    ppReport_Ocorrencia.Print();
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("Não foi possível ler o relatório gerado.");
    const QByteArray pdf = f.readAll();
    f.close();
    Sql anexo(Upd_TituloReceberAnexo_SQL, {{"CHAVE", Chave}, {"NOME", nome}});
    // The PDF bytes are bound as a blob after the named values and before Exec, which writes them
    // with the file name in one statement.
    anexo.Param(QStringLiteral("RELATORIO")).setAsBlob(pdf);
    anexo.Exec();
}

// Sends a title for approval or takes it back to editing. What was typed is stored first, a
// settled title and one still awaiting approval are refused, and the clerk confirms. The new state
// and the report are then written in one transaction, and the button, the list row, the colours
// and the locks follow once it has succeeded.
void TF_Titulo_Receber_Novo_Detalhe::B_EnviarAprovacaoClick(QObject*) {
    // 1.
    if (MainTable && MainTable->Editing()) {
        // Grava runs when the row differs from what was read and is not a return title. Edit
        // follows in either case, so the row is in edit state for the rest of the method.
        if (velmo::RegistroAlterado(MainTable) && !tituloDevolucao()) Grava();
        MainTable->Edit();
    }
    // 2, 3.
    if (!valor("DATA_BAIXA").isNull()) {
        platform::ui::MessageDlg(u8("Operação não permitida! O Título já foi baixado."), platform::ui::MsgDlgType::mtError,
                                 platform::ui::mbOK);
        rtl::Abort();
    }
    const QString situacao = valor("SITUACAO_APROVACAO").toString().trimmed();
    // Code N is the state this button writes when sending, so a second click on a title still
    // waiting stops here, before the question.
    if (situacao == QLatin1String("N")) {
        platform::ui::MessageDlg(u8("Existem Solicitações Pendentes de Aprovação para este Título! Aguarde passar pelo processo de "
                                    "Aprovação para Reabrir e realizar novas alterações!."),
                                 platform::ui::MsgDlgType::mtError, platform::ui::mbOK);
        rtl::Abort();
    }
    // 4, 5.
    const bool envia = b_aprovacao->Caption() == u8("Enviar Aprovação");
    const QString pergunta = situacao == QLatin1String("A")
                                 ? u8("Título a Receber já Aprovado! Deseja Deseja remover a aprovação?")
                                 : u8("Deseja ") + (envia ? u8("Enviar para Aprovação") : u8("Retornar para Edição")) + u8(" o Título à Receber?");
    if (platform::ui::MessageDlg(pergunta, platform::ui::MsgDlgType::mtConfirmation,
                                 platform::ui::mbYes | platform::ui::mbNo) != platform::ui::mrYes)
        return;
    const QString codigo = envia ? QStringLiteral("N") : QStringLiteral("P");
    const QVariant chave = valor("SEQUENCIAL_TITULO_RECEBER");
    try {
        // 6, 7: the code and the report it was sent with stand or fall together.
        platform::db::Database& db =
            MainTable && MainTable->database() ? *MainTable->database() : platform::db::Database::byName(QStringLiteral("Data_Base"));
        // An exception from either statement leaves through EmTransacao to the catches below. The
        // screen is changed after this call, so a failed sending leaves caption, row and locks as
        // they were.
        platform::db::EmTransacao(db, [&] {
            Sql(Upd_SituacaoAprovacao_SQL, {{"SITUACAO", codigo}, {"CHAVE", chave}}).Exec();
            if (envia) Lista()->GeraRelatorio(chave, velmo::RetornaDataServidor().date(), 1);
        });
        // 8.
        b_aprovacao->SetCaption(envia ? u8("Retornar Edição") : u8("Enviar Aprovação"));
        b_aprovacao->setToolTip(envia ? u8("Retornar Enviar Título Edição") : u8("Enviar Título para Aprovação"));
        auto* t = Lista()->Q_Titulo_Receber;
        // RecNo counts from 1 and SetShownValue is given a position from 0: the third title has
        // RecNo 3 and is addressed as 2.
        const int registro = t->RecNo() - 1;
        // Brings the list's row in line with what the transaction has just stored, without typing
        // into its fields. A column the list does not have is skipped.
        const auto mostra = [&](const char* nome, const QVariant& v) {
            if (auto* f = t->FindField(QString::fromLatin1(nome))) t->SetShownValue(registro, f->Index(), v);
        };
        mostra("SITUACAO_APROVACAO", codigo);
        mostra("DESCRICAO_SITUACAO_APROVACAO", envia ? u8("Aguardando Aprovação") : u8("Pendente"));
        mostra("USUARIO_APROVA", QVariant());
        mostra("DATA_APROVA", QVariant());
        mostra("SITUACAO_APROVA", codigo);
        mostra("DATA_APROVACAO", QVariant());
        mostra("USUARIO_APROVACAO", QVariant());
        // The colours are chosen from the approval state read back from the row, so the new code
        // must be in place before this call.
        CoresSituacaoAprovacao();
        HabilitaEdicaoTitulo(!envia);
    } catch (const rtl::EAbort&) {
        // An abort has had its own message or needs none. It goes on to the caller and is not
        // reported below as a failed sending.
        throw;
    } catch (const platform::db::DbError& e) {
        // 9.
        platform::ui::MessageDlg(u8("Falha ao enviar o Título à Receber para Aprovação. Erro: ") + e.message(),
                                 platform::ui::MsgDlgType::mtError, platform::ui::mbOK);
    } catch (const std::exception& e) {
        platform::ui::MessageDlg(u8("Falha ao enviar o Título à Receber para Aprovação. Erro: ") + QString::fromUtf8(e.what()),
                                 platform::ui::MsgDlgType::mtError, platform::ui::mbOK);
    }
}

// Opens the instalment dialog for the title and brings the list and this form back on the result.
// The title must have a value and is stored before the dialog opens, so the dialog works on what
// the clerk sees.
void TF_Titulo_Receber_Novo_Detalhe::b_parcelaClick(QObject*) {
    // 1.
    if (DBEdit_Valor->text().trimmed().isEmpty()) {
        platform::ui::MessageDlg(u8("Valor deve ser digitado !"), platform::ui::MsgDlgType::mtError, platform::ui::mbOK);
        DBEdit_Valor->setFocus();
        return;
    }
    // 2.
    if (MainTable && MainTable->Editing()) {
        Grava();
        MainTable->Edit();
    }
    // 3.
    auto& f = *F_GerarParcelasContasReceber;
    // The dialog is the one made in this form's constructor and is used again at each click, so
    // what it shows is set anew here: original due date, value, the number 1 and the second choice
    // of its group.
    f.Label3->SetCaption(DBEdit_VencimentoOriginal->text());
    f.Label_Valor->SetCaption(rtl::FormatFloat(QStringLiteral("##,###,##0.00"), rtl::Decimal::fromVariant(valor("VALOR"))));
    f.Edit1->setText(QStringLiteral("1"));
    f.Label2->setVisible(false);
    f.Label_Valor->setVisible(false);
    f.AdrockRadioGroup1->SetItemIndex(1);
    f.ShowModal();
    // 4.
    const QVariant chave = f.v_new_sequencial != 0 ? QVariant(qint64(f.v_new_sequencial)) : valor("SEQUENCIAL_TITULO_RECEBER");
    // A key left in v_new_sequencial is the title the list is opened on; with 0 there the current
    // title is read again.
    Lista()->AbreTitulos(0, chave, QStringLiteral("S"), QStringLiteral("S"), QStringLiteral("S"));
    if (MainTable && !MainTable->IsEmpty()) MainTable->Edit();
    PageControl1->SetActivePage(TabSheet1);
    if (DBEdit_VencimentoOriginal->isEnabled()) DBEdit_VencimentoOriginal->setFocus();
    // FormClose reads this mark and starts the list's search afresh.
    gerou_parcela = 1;
}

}  // namespace receivables
