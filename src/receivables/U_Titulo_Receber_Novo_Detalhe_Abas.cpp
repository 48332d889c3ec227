// The title detail's "Comentários", "Conversão" and "Serasa/PEFIN" tabs.
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <memory>

#include "frame/MontagemTela.h"
#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "receivables/U_Acompanhamento_Titulo_Receber.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe_SQL.h"
#include "slips/U_EdocImpressaoBoleto.h"

namespace receivables {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Query;

namespace {

// Texts with accents go through here, since the literals are UTF-8. Component and column names,
// plain ASCII, are converted with fromLatin1 instead.
QString textoAbas(const char* s) { return QString::fromUtf8(s); }

// Builds a read-only grid on the tab and gives it its columns in the order listed. The caller
// still has to add it to the tab's layout.
DBGrid* gradeAba(QWidget* aba, const char* nome, DataSource* ds, std::initializer_list<GridColumn> colunas) {
    auto* g = new DBGrid(aba, QString::fromLatin1(nome), ds);
    g->ReadOnly = true;
    AddColumns(g, colunas);
    return g;
}

// Money with its cents; titles are issued and due on days (a billed note's title carries the
// billing's hour).
void formataValores(DataSet& d, std::initializer_list<const char*> colunas) {
    // FindField gives null for a column the query lacks, and that column is passed over, so one
    // helper serves queries with different columns. The format groups thousands and keeps two
    // decimals: 0.5 shows with its leading zero and both cents.
    for (const char* c : colunas)
        if (auto* f = d.FindField(QString::fromLatin1(c))) f->DisplayFormat = QStringLiteral(",0.00");
    // Only the display loses the hour; the field's value keeps it.
    for (const char* c : {"DATA_EMISSAO", "DATA_VENCIMENTO"})
        if (auto* f = d.FindField(QString::fromLatin1(c))) f->DisplayFormat = QStringLiteral("dd/mm/yyyy");
}

// Vertical centring is named along with the right side because an alignment given to a column
// replaces the whole value, not just its horizontal half.
constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;

}  // namespace

// Creates and wires what the three tabs need, but opens no query: AbreConversao, AbreSerasa and
// the comment buttons do that later. Q_Comentario, DBGrid4, Upd_Comentario and the tab sheets must
// exist before the call. It creates its objects unconditionally, so it is meant to run once per
// form.
void TF_Titulo_Receber_Novo_Detalhe::montaAbasAcompanhamento() {
    // Comments.
    velmo::LigaAtualizacao(*Q_Comentario, Upd_Comentario, Upd_Comentario_Insert_SQL, Upd_Comentario_Modify_SQL, Upd_Comentario_Delete_SQL);
    // A new comment row gets its key, time, author and title from this handler, so whoever inserts
    // into Q_Comentario need not fill them.
    Q_Comentario->AfterInsert = [this](DataSet& d) { Q_ComentarioAfterInsert(d); };
    QParametroVenda = velmo::CriaConsulta(this, "QParametroVenda", QParametroVenda_SQL);
    {
        // The cast is unchecked: TabSheet6 must already carry a QVBoxLayout, to which the button
        // row is added below what is there. The other two tabs get their layout here and must come
        // without one.
        auto* vc = static_cast<QVBoxLayout*>(TabSheet6->layout());
        auto* botoes = new QHBoxLayout();
        b_add_adiciona = new SpeedButton(TabSheet6, QStringLiteral("b_add_adiciona"), QStringLiteral("Adiciona"));
        b_Mod_Comentario = new SpeedButton(TabSheet6, QStringLiteral("b_Mod_Comentario"), QStringLiteral("Modifica"));
        b_Mod_Comentario->setToolTip(textoAbas("O comentário só poderá ser alterado pelo mesmo usuário que criou."));
        b_exclui_comentario = new SpeedButton(TabSheet6, QStringLiteral("b_exclui_comentario"), QStringLiteral("Exclui"));
        b_exclui_comentario->setToolTip(textoAbas("A exclusão só será possível caso os paramêtros de venda estejam configurados."));
        for (auto* b : {b_add_adiciona, b_Mod_Comentario, b_exclui_comentario}) botoes->addWidget(b);
        botoes->addStretch();
        vc->addLayout(botoes);
        b_add_adiciona->OnClick = [this](QObject* s) { b_add_adicionaClick(s); };
        b_Mod_Comentario->OnClick = [this](QObject* s) { b_Mod_ComentarioClick(s); };
        b_exclui_comentario->OnClick = [this](QObject* s) { b_exclui_comentarioClick(s); };
        DBGrid4->OnDblClick = [this](QObject* s) { DBGrid4DblClick(s); };
    }

    // Conversions.
    Q_Conversao = velmo::CriaConsulta(this, "Q_Conversao", Q_Conversao_SQL);
    Q_Origem = velmo::CriaConsulta(this, "Q_Origem", Q_Origem_SQL);
    Q_Destino = velmo::CriaConsulta(this, "Q_Destino", Q_Destino_SQL);
    // The formats are set after opening, when the fields are sure to exist, and so are set again
    // each time the query is reopened.
    Q_Origem->AfterOpen = [](DataSet& d) { formataValores(d, {"VALOR"}); };
    Q_Destino->AfterOpen = [](DataSet& d) { formataValores(d, {"VALOR"}); };
    DS_Conversao = new DataSource(this, QStringLiteral("DS_Conversao"), Q_Conversao);
    DS_Origem = new DataSource(this, QStringLiteral("DS_Origem"), Q_Origem);
    DS_Destino = new DataSource(this, QStringLiteral("DS_Destino"), Q_Destino);
    {
        auto* v = new QVBoxLayout(TabConversao);
        v->addWidget(new Label(TabConversao, QStringLiteral("Label_Origem"), QStringLiteral("Origem")));
        DBGrid_Origem = gradeAba(TabConversao, "DBGrid_Origem", DS_Origem,
                                 {{.Caption = "Empresa", .FieldName = "CODIGO_EMPRESA", .Width = 60},
                                  {.Caption = "Chave", .FieldName = "SEQUENCIAL_TITULO_ORIGEM", .Width = 80},
                                  {.Caption = "Índice", .FieldName = "DESCRICAO_INDICE", .Width = 120},
                                  {.Caption = "Espécie", .FieldName = "CODIGO_ESPECIE", .Width = 60},
                                  {.Caption = "Número Título", .FieldName = "NUMERO_TITULO", .Width = 110},
                                  {.Caption = "Vencimento", .FieldName = "DATA_VENCIMENTO", .Width = 90},
                                  {.Caption = "Valor", .FieldName = "VALOR", .Width = 110, .Alignment = kDireita}});
        v->addWidget(DBGrid_Origem, 1);
        v->addWidget(new Label(TabConversao, QStringLiteral("Label_Destino"), QStringLiteral("Destino")));
        DBGrid_Destino = gradeAba(TabConversao, "DBGrid_Destino", DS_Destino,
                                  {{.Caption = "Local", .FieldName = "CODIGO_EMPRESA_LOCAL", .Width = 60},
                                   {.Caption = "Empresa", .FieldName = "CODIGO_EMPRESA", .Width = 60},
                                   {.Caption = "Chave", .FieldName = "SEQUENCIAL_TITULO_RECEBER", .Width = 80},
                                   {.Caption = "Índice", .FieldName = "DESCRICAO_INDICE", .Width = 120},
                                   {.Caption = "Espécie", .FieldName = "CODIGO_ESPECIE", .Width = 60},
                                   {.Caption = "Número Título", .FieldName = "NUMERO_TITULO", .Width = 110},
                                   {.Caption = "Vencimento", .FieldName = "DATA_VENCIMENTO", .Width = 90},
                                   {.Caption = "Valor", .FieldName = "VALOR", .Width = 110, .Alignment = kDireita}});
        v->addWidget(DBGrid_Destino, 1);
    }

    // PEFIN.
    Q_OrigemSerasa = velmo::CriaConsulta(this, "Q_OrigemSerasa", Q_OrigemSerasa_SQL);
    Q_BoletoSerasa = velmo::CriaConsulta(this, "Q_BoletoSerasa", Q_BoletoSerasa_SQL);
    // Only the modify statement is given: rows of this query can be edited, not inserted or
    // deleted. btnVisualizaBoletoSerasaClick relies on it to clear SEQUENCIAL_TITULO_GERADO.
    velmo::LigaAtualizacao(*Q_BoletoSerasa, Upd_BoletoSerasa, nullptr, Upd_BoletoSerasa_Modify_SQL, nullptr);
    Q_OrigemSerasa->AfterOpen = [](DataSet& d) { formataValores(d, {"VALOR"}); };
    Q_BoletoSerasa->AfterOpen = [](DataSet& d) { formataValores(d, {"VALOR_BOLETO"}); };
    DS_OrigemSerasa = new DataSource(this, QStringLiteral("DS_OrigemSerasa"), Q_OrigemSerasa);
    DS_BoletoSerasa = new DataSource(this, QStringLiteral("DS_BoletoSerasa"), Q_BoletoSerasa);
    {
        auto* v = new QVBoxLayout(TabSerasa);
        v->addWidget(new Label(TabSerasa, QStringLiteral("Label_OrigemSerasa"), QStringLiteral("Origem")));
        DBGrid_OrigemSerasa = gradeAba(TabSerasa, "DBGrid_OrigemSerasa", DS_OrigemSerasa,
                                       {{.Caption = "Empresa", .FieldName = "CODIGO_EMPRESA", .Width = 60},
                                        {.Caption = "Chave", .FieldName = "SEQUENCIAL_TITULO_RECEBER", .Width = 80},
                                        {.Caption = "Índice", .FieldName = "DESCRICAO_INDICE", .Width = 120},
                                        {.Caption = "Espécie", .FieldName = "CODIGO_ESPECIE", .Width = 60},
                                        {.Caption = "Número Título", .FieldName = "NUMERO_TITULO", .Width = 110},
                                        {.Caption = "Vencimento", .FieldName = "DATA_VENCIMENTO", .Width = 90},
                                        {.Caption = "Valor", .FieldName = "VALOR", .Width = 110, .Alignment = kDireita}});
        v->addWidget(DBGrid_OrigemSerasa, 1);
        v->addWidget(new Label(TabSerasa, QStringLiteral("Label_BoletoSerasa"), QStringLiteral("Boleto Destino")));
        DBGrid_BoletoSerasa = gradeAba(TabSerasa, "DBGrid_BoletoSerasa", DS_BoletoSerasa,
                                       {{.Caption = "Empresa", .FieldName = "CODIGO_EMPRESA", .Width = 60},
                                        {.Caption = "Número Título", .FieldName = "NUMERO_TITULO", .Width = 110},
                                        {.Caption = "Número Título Banco", .FieldName = "NUMERO_TITULO_BANCO", .Width = 130},
                                        {.Caption = "Emissão", .FieldName = "DATA_EMISSAO", .Width = 90},
                                        {.Caption = "Vencimento", .FieldName = "DATA_VENCIMENTO", .Width = 90},
                                        {.Caption = "Valor", .FieldName = "VALOR_BOLETO", .Width = 110, .Alignment = kDireita}});
        v->addWidget(DBGrid_BoletoSerasa, 1);
        auto* botoes = new QHBoxLayout();
        btnVisualizaBoletoSerasa = new SpeedButton(TabSerasa, QStringLiteral("btnVisualizaBoletoSerasa"), QStringLiteral("Visualiza"));
        // Stays disabled until AbreSerasa has found a slip for the title.
        btnVisualizaBoletoSerasa->setEnabled(false);
        botoes->addWidget(btnVisualizaBoletoSerasa);
        botoes->addStretch();
        v->addLayout(botoes);
        btnVisualizaBoletoSerasa->OnClick = [this](QObject* s) { btnVisualizaBoletoSerasaClick(s); };
    }
}

// Replaces the comment form with a new one bound to Ds_Comentario. The pointer is reassigned right
// after the old form is freed, so it isn't left on a dead object. The click handlers call this
// only when the pointer is null, and otherwise reuse the form.
void TF_Titulo_Receber_Novo_Detalhe::criaAcompanhamento() {
    if (F_Acompanhamento_Titulo_Receber) F_Acompanhamento_Titulo_Receber->Free();
    F_Acompanhamento_Titulo_Receber = Form::Create<TF_Acompanhamento_Titulo_Receber>(this, Ds_Comentario);
}

// Runs when the row is inserted, not when it is posted. The sequence number is therefore drawn at
// once, and an insert given up later leaves a gap in the keys.
void TF_Titulo_Receber_Novo_Detalhe::Q_ComentarioAfterInsert(DataSet& d) {
    d.FieldByName(QStringLiteral("ID_COMENTARIO_TITULO_RECEBER")).SetValue(velmo::RetornaSequencia(QStringLiteral("VELMO_FIN.SQ_COMENTARIO_TITULO_RECEBER")));
    d.FieldByName(QStringLiteral("DATA_OCORRENCIA")).SetValue(rtl::Now());
    // This stored name is what b_Mod_ComentarioClick and b_exclui_comentarioClick later compare
    // with the current user, so it must come from the same function.
    d.FieldByName(QStringLiteral("USUARIO")).SetValue(velmo::RetornaUsuario());
    d.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetValue(valor("SEQUENCIAL_TITULO_RECEBER"));
}

void TF_Titulo_Receber_Novo_Detalhe::b_add_adicionaClick(QObject*) {
    // A title's first comment can be added before the comments were ever listed, so the query is
    // opened here if need be. The modify and delete handlers just return in that case, having no
    // row to work on.
    if (!Q_Comentario->Active()) abreDoTitulo(*Q_Comentario);
    if (!F_Acompanhamento_Titulo_Receber) criaAcompanhamento();
    F_Acompanhamento_Titulo_Receber->NovoRegistro(Q_Comentario);
}

void TF_Titulo_Receber_Novo_Detalhe::b_Mod_ComentarioClick(QObject*) {
    if (!Q_Comentario->Active() || Q_Comentario->IsEmpty()) return;
    // Authorship alone decides here; the sales parameters that govern deletion are not consulted.
    // The comparison is exact, upper and lower case included.
    if (Q_Comentario->FieldByName(QStringLiteral("USUARIO")).AsString() != velmo::RetornaUsuario()) {
        MessageBox(textoAbas("Não foi possível alterar o comentário. Apenas o usuário de criação poderá altera-lo!"),
                                textoAbas("Mensagem do Sistema"), MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (!F_Acompanhamento_Titulo_Receber) criaAcompanhamento();
    F_Acompanhamento_Titulo_Receber->AlteraRegistro(Q_Comentario);
}

void TF_Titulo_Receber_Novo_Detalhe::DBGrid4DblClick(QObject* sender) {
    if (Q_Comentario->Active() && !Q_Comentario->IsEmpty()) b_Mod_ComentarioClick(sender);
}

// Deletion is allowed by the sales parameters of the title's company, read afresh on each click,
// so a changed setting takes effect without reopening the form. Without a parameter row, permite
// stays false and deletion is refused.
void TF_Titulo_Receber_Novo_Detalhe::b_exclui_comentarioClick(QObject*) {
    if (!Q_Comentario->Active() || Q_Comentario->IsEmpty()) return;
    const QString usuario = velmo::RetornaUsuario();
    QParametroVenda->Close();
    QParametroVenda->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(valor("CODIGO_EMPRESA"));
    QParametroVenda->ParamByName(QStringLiteral("USUARIO")).setValue(usuario);
    QParametroVenda->Open();
    bool permite = false;
    if (!QParametroVenda->IsEmpty()) {
        // The two permissions add up. With the own flag at 1 and the others flag at 0, users
        // delete only the comments they wrote.
        const bool proprio = QParametroVenda->FieldByName(QStringLiteral("BO_PERMITE_USUARIO_EXCLUIR")).AsInteger() == 1 &&
                             Q_Comentario->FieldByName(QStringLiteral("USUARIO")).AsString() == usuario;
        // The comment's author is not looked at here: with this flag at 1 and USUARIO filled in
        // the parameter row, the user may delete whichever comment is current, own ones included.
        const bool outros = QParametroVenda->FieldByName(QStringLiteral("BO_PERMITE_OUTROS_EXCLUIR")).AsInteger() == 1 &&
                            !QParametroVenda->FieldByName(QStringLiteral("USUARIO")).IsNull();
        permite = proprio || outros;
    }
    QParametroVenda->Close();
    if (!permite) {
        MessageBox(textoAbas("Não foi possível excluir o comentário. Por favor, verifique os parametros de \"Crédito e Cobrança\""
                                          " nos Parâmetros de Vendas!"),
                                textoAbas("Mensagem do Sistema"), MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (!F_Acompanhamento_Titulo_Receber) criaAcompanhamento();
    F_Acompanhamento_Titulo_Receber->ExcluiRegistro(Q_Comentario, true, mrNone);
}

// Fills the conversion tab for the current title. Q_Conversao must be opened first, since both
// grids are derived from its rows.
void TF_Titulo_Receber_Novo_Detalhe::AbreConversao() {
    abreDoTitulo(*Q_Conversao);
    // The list is emptied before loading so that keys of a title shown earlier don't stay in it.
    velmo::LimpaClausulaIn(50);
    // One statement for the whole list, in list order.
    QList<long long> conversoes;
    for (Q_Conversao->First(); !Q_Conversao->Eof(); Q_Conversao->Next())
        conversoes << Q_Conversao->FieldByName(QStringLiteral("SEQUENCIAL_CONVERSAO")).AsInteger();
    velmo::InsereClausulaInNumeros(50, conversoes);
    // Opened only after list 50 is filled, and closed first so that it reads the new list. With
    // conversions 11, 12 and 15, the list holds all three.
    Q_Origem->Close();
    Q_Origem->Open();
    // The list's current row after the loop: its last one.
    Q_Destino->Close();
    // In the same example, the loop ends with the cursor on 15, so the destination query opens for
    // 15 alone. A title without conversions has no current row to read, so null is bound instead.
    Q_Destino->ParamByName(QStringLiteral("SEQUENCIAL_CONVERSAO"))
        .setValue(Q_Conversao->IsEmpty() ? QVariant() : Q_Conversao->FieldByName(QStringLiteral("SEQUENCIAL_CONVERSAO")).Value());
    Q_Destino->Open();
}

// Loads both halves of the tab for the current title and lets the button follow the result, so it
// is switched off again when the next title has no slip.
void TF_Titulo_Receber_Novo_Detalhe::AbreSerasa() {
    abreDoTitulo(*Q_OrigemSerasa);
    abreDoTitulo(*Q_BoletoSerasa);
    btnVisualizaBoletoSerasa->setEnabled(!Q_BoletoSerasa->IsEmpty());
}

}  // namespace receivables

namespace receivables {

// Prints the slip through a temporary title: generate it, reread its key, run the slip service on
// it, then delete it and clear the link to it. The catch block undoes what a failure leaves
// behind.
void TF_Titulo_Receber_Novo_Detalhe::btnVisualizaBoletoSerasaClick(QObject*) {
    if (!btnVisualizaBoletoSerasa->isEnabled() || !Q_BoletoSerasa->Active() || Q_BoletoSerasa->IsEmpty()) return;
    const auto campoSerasa = [this](const char* c) -> platform::db::Field& { return Q_BoletoSerasa->FieldByName(QString::fromLatin1(c)); };
    // 1.
    if (campoSerasa("DATA_FECHAMENTO").IsNull() && campoSerasa("USUARIO_FECHAMENTO").AsString().isEmpty()) {
        MessageDlg(textoAbas("Atenção! Não é possivel visualizar o boleto pois a remessa ") + campoSerasa("NUMERO_REMESSA").AsString() +
                       textoAbas(" ainda não foi fechada. Por favor, verifique!"),
                   MsgDlgType::mtError, mbOK);
        rtl::Abort();
    }
    // Copied out now because the query is reopened inside the transaction. The catch block needs
    // the item as well, whatever state the query is in by then.
    const QVariant item = campoSerasa("ID_SERASA_PEFIN_ITEM").Value();
    const QDate dataBase = campoSerasa("DATA_BASE").AsDateTime().date();
    platform::db::Database& db = Q_BoletoSerasa->database() ? *Q_BoletoSerasa->database() : platform::db::Database::byName(QStringLiteral("Data_Base"));
    try {
        // 2-7 as one piece of work. The slip number the service takes commits by itself, so a
        // failure after it may find the temporary title stored: it is removed below.
        platform::db::EmTransacao(db, [&] {
            platform::db::Sql(QString::fromUtf8(GeraBoletoPefin_SQL)).Bind("ID_SERASA_PEFIN_ITEM", item).Exec();
            // The title's key is written by the statement just run, so the row must be read again
            // before SEQUENCIAL_TITULO_GERADO can be used.
            abreDoTitulo(*Q_BoletoSerasa);
            const QVariant gerado = Q_BoletoSerasa->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_GERADO")).Value();
            // List 10 is cleared first, so the temporary title is the only one put in it before
            // the service runs.
            velmo::LimpaClausulaIn(10);
            velmo::InsereClausulaIn(10, gerado);
            {
                // The unique_ptr destroys the service at the end of this block, on an exception
                // too, and so before the title it worked on is deleted.
                std::unique_ptr<slips::TF_eDocImpressaoBoleto> servico(Form::Create<slips::TF_eDocImpressaoBoleto>(this));
                servico->ImpressaoBoletoPelaTelaTituloReceber = ImpressaoBoletoPelaTelaTituloReceber;
                servico->ID_SERASA_PEFIN_ITEM = item.toLongLong();
                servico->Imprimir = 0;
                servico->Empresa = valor("CODIGO_EMPRESA");
                servico->GerarBoleto(QStringLiteral("M"), QStringLiteral("N"), 0, dataBase, QString(), true, true, false);
            }
            platform::db::Sql(QString::fromUtf8(ExcluiTituloPefin_SQL)).Bind("SEQUENCIAL_TITULO_RECEBER", gerado).Exec();
            Q_BoletoSerasa->Edit();
            Q_BoletoSerasa->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_GERADO")).Clear();
            Q_BoletoSerasa->Post();
            // Sends the cleared link within the transaction, so it stands or falls with the
            // deletion of the title.
            Q_BoletoSerasa->ApplyUpdates();
        });
        // The pending edits are dropped from the cache only once the transaction has ended without
        // an exception; until then CancelUpdates can still discard them.
        Q_BoletoSerasa->CommitUpdates();
    } catch (...) {
        if (Q_BoletoSerasa->Active()) Q_BoletoSerasa->CancelUpdates();
        // A transaction of its own, as the first one is over by now. It goes by the item, because
        // the generated key may not have been read when the failure came. The original exception
        // is then passed on to the caller.
        platform::db::EmTransacao(db, [&] { platform::db::Sql(QString::fromUtf8(DesfazTituloPefin_SQL)).Bind("ID_SERASA_PEFIN_ITEM", item).Exec(); });
        throw;
    }
}

}  // namespace receivables
