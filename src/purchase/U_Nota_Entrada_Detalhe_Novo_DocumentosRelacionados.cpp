// "Documentos Relacionados" of the purchase-note screen: the note's references listed, added and
// changed through the referenced-document dialog (which edits the list's current row), deleted at
// once; the checks of a reference being posted, in their order; the kind and the apportionment
// mode locked while the note references anything.
#include <QRegularExpression>

#include "frame/MontagemTela.h"
#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"
#include "purchase/DocumentosRelacionadosNota_SQL.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/U_Nota_entrada_Detalhe_Documento_Referenciados_Novo.h"

namespace purchase {

using platform::db::DataSet;
using platform::db::DataSetState;
using platform::db::Sql;
using namespace platform::ui;

namespace {

using Dialogo = TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo;

QString u(const char* t) { return QString::fromUtf8(t); }

// Text made only of blanks counts as empty, so it cannot satisfy a mandatory field. A zero does
// not: amounts that may not be zero need their own test, as VALOR_RATEIO has.
bool vazio(const platform::db::Field& f) { return f.IsNull() || f.AsString().trimmed().isEmpty(); }

void informa(const QString& t) { MessageDlg(t, MsgDlgType::mtInformation, mbOK); }

}  // namespace

// Gives the list its statements and connects the events. Most rules of a reference live in the
// dataset's insert and post handlers, so they hold whether or not the dialog started the change.
void TF_Nota_Entrada_Detalhe_Novo::ligaDocumentosRelacionados() {
    velmo::LigaAtualizacao(*q_DocumentosRelacionados, UPD_DocumentosRelacionados, UPD_DocumentosRelacionados_Insert_SQL,
                           UPD_DocumentosRelacionados_Modify_SQL, UPD_DocumentosRelacionados_Delete_SQL);
    q_DocumentosRelacionados->SetSql(u(q_DocumentosRelacionados_SQL));
    q_DocumentosRelacionados->AfterOpen = [this](DataSet& d) { q_DocumentosRelacionadosAfterOpen(d); };
    q_DocumentosRelacionados->AfterInsert = [this](DataSet& d) { q_DocumentosRelacionadosAfterInsert(d); };
    q_DocumentosRelacionados->BeforePost = [this](DataSet& d) { q_DocumentosRelacionadosBeforePost(d); };
    B_AdicionaDocumento->OnClick = [this](QObject* s) { b_addDocumentosRelacionadosClick(s); };
    B_ModificaDocumento->OnClick = [this](QObject* s) { B_modificaRefClick(s); };
    B_ExcluiDocumento->OnClick = [this](QObject* s) { b_delDocumentosRelacionadosClick(s); };
    // A double click runs the same handler as the change button. It does not pass through the
    // button, which is why the handler tests the button's state itself.
    view_DocumentosRelacionados->OnDblClick = [this](QObject* s) { B_modificaRefClick(s); };
    dbcomboTipo->OnClick = [this](QObject* s) { dbcomboTipoCloseUp(s); };
    checkRateioManual->OnClick = [this](QObject* s) { checkRateioManualClick(s); };
}

// ---- Add, change, delete.

void TF_Nota_Entrada_Detalhe_Novo::abreDocumentoReferenciado(bool novo) {
    const QString nome = QString::fromLatin1(kDocumentoReferenciadoNota);
    Form* f = ScreenRegistry::Registered(nome) ? ScreenRegistry::Create(nome, this) : nullptr;
    // A screen that is not registered and one of another class both end as null here. The second
    // was already created, so it is freed before the message.
    auto* dialogo = dynamic_cast<Dialogo*>(f);
    if (!dialogo) {
        if (f) f->Free();
        ScreenRegistry::NotAvailable();
        return;
    }
    // Runs on every way out, an exception from the dialog included. The member is cleared before
    // the form is freed, so the dataset's events never find a pointer to a form that is gone.
    rtl::ScopeExit libera{[&] {
        dialogoDocumento_ = nullptr;
        dialogo->Free();
    }};
    // Set before the dialog starts its work: the post handler and the helpers it calls read the
    // active page and the chosen note through this member, and fall back on the note's own kind
    // when it is null.
    dialogoDocumento_ = dialogo;
    // What a load left behind (the row that named it alone) goes in the save's own transaction.
    dialogo->OnCommit = [this, dialogo, novo](bool exclusao) {
        // A deletion leaves no placeholder row behind, so there is nothing to clear. The lambda
        // holds its own copies of the pointers and the flag because the dialog keeps it after this
        // statement.
        if (exclusao) return;
        const QVariant nota = Campo("SEQUENCIAL_NOTA_ENTRADA").Value();
        // On notes of kind NS a load can be referenced without naming a note, and
        // referenciaRomaneio then writes the references itself. The row that carried only the load
        // is removed here.
        if (Campo("TIPO_DOCUMENTOS_RELACIONADOS").AsString() == QLatin1String("NS"))
            Sql(ExcluiReferenciasSemNotaSaida_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", nota}}).Exec();
        // Only a new row posted from the CT page needs this second clearing; changing an existing
        // reference skips it.
        if (novo && dialogo->PaginaAtiva() == QLatin1String("CT"))
            Sql(ExcluiReferenciasSemTipo_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", nota}}).Exec();
    };
    if (novo) dialogo->NovoRegistro(q_DocumentosRelacionados);
    else dialogo->AlteraRegistro(q_DocumentosRelacionados);
    // Reopened even when the user cancelled. The lock then follows from whether the list has rows,
    // so it must come after the reopening.
    reabreLista(q_DocumentosRelacionados);
    travaTipoDocumentos();
}

void TF_Nota_Entrada_Detalhe_Novo::b_addDocumentosRelacionadosClick(QObject*) {
    if (!B_AdicionaDocumento->isEnabled()) return;
    // The references hang on the note's key, so pending edits are stored before the dialog opens.
    // A note that is not being edited goes straight to the dialog.
    if (MainTable->Editing()) {
        Grava();
        if (!MainTable->Editing()) MainTable->Edit();
    }
    abreDocumentoReferenciado(true);
}

void TF_Nota_Entrada_Detalhe_Novo::B_modificaRefClick(QObject*) {
    if (!B_ModificaDocumento->isEnabled()) return;
    auto& q = *q_DocumentosRelacionados;
    if (!q.Active() || q.IsEmpty()) return;
    // A row marked as inconsistent came from an import and matches nothing in the system, so there
    // is no document to change. While the note is being edited it can only be deleted and entered
    // again.
    if (q.FieldByName(QStringLiteral("TIPO")).AsString() == u("Inconsistência") && MainTable->Editing()) {
        MessageDlg(u("Operação Não Permitida! Não é possível alterar este registro pois não foi encontrado no sistema após a "
                     "importação!Por favor, exclua e lance-o novamente!"),
                   MsgDlgType::mtWarning, mbOK);
        return;
    }
    // Unlike adding, changing always saves the note: it is put in edit first if need be, saved,
    // and put back in edit before the dialog opens.
    if (!MainTable->Editing()) MainTable->Edit();
    Grava();
    if (!MainTable->Editing()) MainTable->Edit();
    abreDocumentoReferenciado(false);
}

void TF_Nota_Entrada_Detalhe_Novo::b_delDocumentosRelacionadosClick(QObject*) {
    if (!B_ExcluiDocumento->isEnabled()) return;
    auto& q = *q_DocumentosRelacionados;
    if (!q.Active() || q.IsEmpty()) return;
    // Asked before anything is touched, since the delete cannot be undone by cancelling the note
    // afterwards.
    if (MessageDlg(u("Confirma exclusão do registro?"), MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return;
    // Outside any transaction: the delete commits at once, the note is not saved first.
    Sql(ExcluiDocumentoRelacionado_SQL, {{"ID_NOTA_ENTRADA_DOCUMENTOS", q.FieldByName(QStringLiteral("ID_NOTA_ENTRADA_DOCUMENTOS")).Value()}})
        .Exec();
    reabreLista(q_DocumentosRelacionados);
    travaTipoDocumentos();
}

// ---- The kind and the apportionment mode.

void TF_Nota_Entrada_Detalhe_Novo::travaTipoDocumentos() {
    // A list that is not open counts as empty and takes the path below.
    if (q_DocumentosRelacionados->Active() && !q_DocumentosRelacionados->IsEmpty()) {
        dbcomboTipo->setEnabled(false);
        checkRateioManual->setEnabled(false);
        return;
    }
    // Only where references can be added: a closed or cancelled note keeps its kind.
    dbcomboTipo->setEnabled(B_AdicionaDocumento->isEnabled());
    // Called by hand because the state of the combo has just changed: the check box takes its own
    // state from it, so the order of these two lines matters.
    dbcomboTipoCloseUp(dbcomboTipo);
}

// Brings the check box, the note's apportionment flag and the grid's columns in line with the
// kind. It is the combo's event and is also called by travaTipoDocumentos, so it must give the
// same result when run twice.
void TF_Nota_Entrada_Detalhe_Novo::dbcomboTipoCloseUp(QObject*) {
    const QString tipo = Campo("TIPO_DOCUMENTOS_RELACIONADOS").AsString();
    // 1.
    const bool entrada = tipo == QLatin1String("NE");
    checkRateioManual->setVisible(entrada);
    // Manual apportionment exists for entry notes (NE) only, and can be switched only while the
    // kind itself can.
    checkRateioManual->setEnabled(entrada && dbcomboTipo->isEnabled());
    // Leaving NE with the flag on would go on demanding an amount for each reference, with the
    // check box hidden, so it is reset to zero. The note is put in edit only when there is
    // something to reset.
    if (!entrada && Campo("RATEIO_MANUAL").AsInteger() != 0) {
        if (!MainTable->Editing()) MainTable->Edit();
        Campo("RATEIO_MANUAL").SetValue(0);
    }
    // 2.
    if (!Q_Parametros->Active()) {
        // The parameter must be set before the opening. The dataset then stays open, and later
        // calls use the row already read.
        Q_Parametros->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(Campo("CODIGO_EMPRESA").Value());
        Q_Parametros->Open();
    }
    // No parameter row counts as the option being off. The freight column then needs all three:
    // kind NS, a freight note, and this option set to 1.
    const bool freteFaturamento =
        !Q_Parametros->IsEmpty() && Q_Parametros->FieldByName(QStringLiteral("FECHAMENTO_FRETE_FATURAMENTO")).AsInteger() == 1;
    auto& g = *view_DocumentosRelacionados;
    g.SetColumnVisible(g.ColumnIndex(QStringLiteral("view_DocRelacionadosVALOR_FRETE")),
                       tipo == QLatin1String("NS") && Campo("EH_FRETE").AsInteger() == 1 && freteFaturamento);
    // The apportionment column depends on the check box, which may just have changed, so its
    // handler runs last.
    checkRateioManualClick(checkRateioManual);
}

void TF_Nota_Entrada_Detalhe_Novo::checkRateioManualClick(QObject*) {
    auto& g = *view_DocumentosRelacionados;
    g.SetColumnVisible(g.ColumnIndex(QStringLiteral("view_DocRelacionadosRateio")), checkRateioManual->isChecked());
}

// ---- The dataset's events.

void TF_Nota_Entrada_Detalhe_Novo::q_DocumentosRelacionadosAfterOpen(DataSet& d) {
    for (const char* c : {"VALOR_TOTAL", "VALOR_FRETE", "VALOR_RATEIO"})
        if (auto* f = d.FindField(QString::fromLatin1(c))) f->DisplayFormat = QStringLiteral("0.00");
    // The middle part of the mask, zero, keeps the punctuation out of the value, as is usual for
    // masks of this form. The post handler still removes whatever is not a digit before it
    // compares the key.
    if (auto* f = d.FindField(QStringLiteral("CHAVE_ACESSO")))
        f->EditMask = QStringLiteral("99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_");
}

// Prepares a new reference before the dialog shows it. Every kind gets its key and, with manual
// apportionment, the amount still pending; only kind NP goes on to the fields below.
void TF_Nota_Entrada_Detalhe_Novo::q_DocumentosRelacionadosAfterInsert(DataSet& d) {
    auto campo = [&d](const char* c) -> platform::db::Field& { return d.FieldByName(QString::fromLatin1(c)); };
    // 1.
    campo("ID_NOTA_ENTRADA_DOCUMENTOS").SetValue(velmo::RetornaSequencia(QStringLiteral("velmo_mat.sq_nota_entrada_documentos")));
    // 2.
    if (Campo("RATEIO_MANUAL").AsInteger() == 1) campo("VALOR_RATEIO").SetAsDecimal(retornaValorPendenteRel());
    // 3.
    if (Campo("TIPO_DOCUMENTOS_RELACIONADOS").AsString() != QLatin1String("NP")) return;
    campo("ESPECIE").SetValue(QStringLiteral("NFP"));
    // The producer and the rural property are proposed together or not at all. With one of the two
    // missing on the note, all four fields are cleared, so a reference never starts with a
    // producer and no property.
    if (!Campo("CODIGO_FORNECEDOR").IsNull() && !Campo("ID_PROPRIEDADE_RURAL").IsNull()) {
        campo("CODIGO_ENTIDADE").SetValue(Campo("CODIGO_FORNECEDOR").Value());
        campo("CLIENTE_FORNECEDOR").SetValue(Campo("RAZAO_SOCIAL_FORNECEDOR").Value());
        campo("NP_ID_PROPRIEDADE_RURAL").SetValue(Campo("ID_PROPRIEDADE_RURAL").Value());
        campo("DESC_PROPRIEDADE_RURAL").SetValue(Campo("DESC_PROPRIEDADE_RURAL").Value());
    } else {
        for (const char* c : {"CODIGO_ENTIDADE", "CLIENTE_FORNECEDOR", "NP_ID_PROPRIEDADE_RURAL", "DESC_PROPRIEDADE_RURAL"}) campo(c).Clear();
    }
    // Only proposals: the date, like the species above, can be changed in the dialog and is
    // checked again when the row is posted.
    campo("DATA_EMISSAO").SetValue(Campo("DATA_EMISSAO").Value());
    campo("TIPO").SetValue(QStringLiteral("P"));
    campo("NP_MODELO_DOCUMENTO_FISCAL").SetValue(4);
}

// Checks and completes a reference by the page it was entered on. Steps that need a search write
// the related note only after it succeeded, and each refusal leaves the method, so a row that
// fails is not stored.
void TF_Nota_Entrada_Detalhe_Novo::q_DocumentosRelacionadosBeforePost(DataSet& d) {
    auto campo = [&d](const char* c) -> platform::db::Field& { return d.FieldByName(QString::fromLatin1(c)); };
    auto* dialogo = dynamic_cast<Dialogo*>(dialogoDocumento_.data());
    const QString tipoNota = Campo("TIPO_DOCUMENTOS_RELACIONADOS").AsString();
    // The active page says what the user is entering. Without the dialog, the kind set on the note
    // stands in for it.
    const QString pagina = dialogo ? dialogo->PaginaAtiva() : tipoNota;
    // The state is read once at the top. For entry notes, only a new row is checked for a
    // duplicate, since a row being changed would find itself.
    const bool novo = d.State() == DataSetState::Insert;
    const auto informaEAborta = [](const char* t) { Recusa(u(t), MsgDlgType::mtInformation); };
    // 1.
    campo("SEQUENCIAL_NOTA_ENTRADA").SetValue(Campo("SEQUENCIAL_NOTA_ENTRADA").Value());
    // 2.
    // A CT-e the dialog did not find for the note (no kind set) is none at all.
    if (pagina == QLatin1String("CT") && (vazio(campo("ID_CTE")) || (dialogo && campo("TIPO").AsString() != QLatin1String("C"))))
        informaEAborta("Operação não permitida! CTe não informado!");
    if (pagina == QLatin1String("NE")) {
        // 3.1.
        QVariant nota = dialogo ? dialogo->nota_entrada_relacionada : QVariant();
        // Either a typed number or a note picked in the search is enough. A picked note wins: its
        // key is used as it is, and the lookup by typed data is skipped.
        if (vazio(campo("NUMERO_DOCUMENTO")) && nota.isNull()) informaEAborta("Operação não permitida! Uma nota de entrada deve ser informada!");
        // 3.2.
        if (nota.isNull()) {
            const qint64 achada = sequencial_nota(tn_Entrada);
            // The helper has already told the user what went wrong, so the abort is silent.
            if (achada == -1) rtl::Abort();
            nota = achada;
            // The key found is kept in the dialog, where the other steps and the next attempt to
            // post look for it first.
            if (dialogo) dialogo->nota_entrada_relacionada = nota;
        }
        // 3.3.
        if (novo && !verificaNotaRelacionada(nota)) rtl::Abort();
        // 3.4.
        campo("TIPO").SetValue(QStringLiteral("E"));
        // On a change the link to the related entry note is left as stored; only the kind and the
        // opposite column are written again.
        if (novo) campo("NOTA_ENTRADA_RELACIONADA").SetValue(nota);
        // A reference points to one side only, so the other column gets zero and not null. The
        // outgoing branch does the same the other way round, and the producer branch sets both to
        // zero.
        campo("NOTA_SAIDA_RELACIONADA").SetValue(0);
    } else if (pagina == QLatin1String("NS")) {
        QVariant nota = dialogo ? dialogo->nota_saida_relacionada : QVariant();
        // 4.1.
        const bool semRomaneio = vazio(campo("SEQUENCIAL_ROMANEIO")), semNumero = vazio(campo("NUMERO_DOCUMENTO"));
        // The two flags give three cases: neither filled is refused, a load alone is expanded into
        // its notes, and a number, with or without a load, goes through the search for one note.
        if (semRomaneio && semNumero) informaEAborta("Operação não permitida! Um romaneio ou uma nota de saída deve ser informada!");
        if (!semRomaneio && semNumero) {
            // 4.2.
            referenciaRomaneio(d);
        } else {
            // 4.3.
            if (nota.isNull()) {
                // The search uses the load as well as the number, series and species, so a load
                // given together with the number narrows it.
                const qint64 achada = sequencial_nota(tn_Saida);
                if (achada == -1) rtl::Abort();
                nota = achada;
                if (dialogo) dialogo->nota_saida_relacionada = nota;
            }
            // 4.4.
            if (!verificaNotaRelacionada(nota) || !verificaRomaneioRelacionado(nota, QVariant())) rtl::Abort();
            // 4.5.
            campo("TIPO").SetValue(QStringLiteral("S"));
            // Written on changes as well as on new rows, unlike the entry branch, so an outgoing
            // reference can be moved to another note.
            campo("NOTA_SAIDA_RELACIONADA").SetValue(nota);
            campo("NOTA_ENTRADA_RELACIONADA").SetValue(0);
        }
        // 4.6.
        if (vNF_Frete == 1 && !nota.isNull()) {
            // An outgoing note may appear in one freight document only. The current note's key is
            // passed along with the outgoing note's. A load without a number has no single note
            // here, and the step is skipped.
            Sql outro(SaidaEmOutroFrete_SQL, {{"NOTA_SAIDA", nota}, {"SEQUENCIAL_NOTA_ENTRADA", Campo("SEQUENCIAL_NOTA_ENTRADA").Value()}});
            auto& o = outro.Open();
            if (!o.IsEmpty()) {
                // The message names the document that already holds the note by species, number,
                // series and entry date, so the user can find it.
                auto txt = [&o](const char* c) { return o.FieldByName(QString::fromLatin1(c)).AsString(); };
                Recusa(u("Não é permitido referenciar esta nota de saída neste documento de frete pois ela está sendo referenciada no "
                         "documento ") +
                           txt("ESPECIE") + QStringLiteral("-") + txt("NOTA_ENTRADA") + QStringLiteral("-") + txt("SERIE") + u(" do dia ") +
                           o.FieldByName(QStringLiteral("DATA_ENTRADA")).AsDate().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("!"),
                       MsgDlgType::mtInformation);
            }
        }
    } else if (!campo("ID_NOTA_FISCAL_PRODUTOR").IsNull()) {
        // 5.
        campo("TIPO").SetValue(QStringLiteral("R"));
        campo("NOTA_ENTRADA_RELACIONADA").SetValue(0);
        campo("NOTA_SAIDA_RELACIONADA").SetValue(0);
    }
    // Read from the note and not from the check box, so the rule follows the value that will be
    // stored.
    const bool rateioManual = Campo("RATEIO_MANUAL").AsInteger() == 1;
    // 6.
    if (rateioManual && (vazio(campo("VALOR_RATEIO")) || campo("VALOR_RATEIO").AsDecimal() == rtl::Decimal()))
        Recusa(u("Atenção! Quando a opção Rateio Manual estiver selecionada para os documentos referenciados é obrigatório preencher "
                 "o Valor de Rateio!"),
               MsgDlgType::mtError);
    // 7.
    if (rateioManual) validaValorRateioDocRel();
    // 8.
    if (tipoNota != QLatin1String("NP")) {
        // The rural property and the document model belong to producer notes only. They are
        // emptied for other kinds, so nothing is left over from a row that was started as one, and
        // the checks below do not apply.
        campo("NP_ID_PROPRIEDADE_RURAL").Clear();
        campo("NP_MODELO_DOCUMENTO_FISCAL").Clear();
        return;
    }
    // 8.1.
    if (Sql(PropriedadeDoPecuarista_SQL, {{"CODIGO_ENTIDADE", campo("CODIGO_ENTIDADE").Value()},
                                          {"NP_ID_PROPRIEDADE_RURAL", campo("NP_ID_PROPRIEDADE_RURAL").Value()}})
            .Value()
            .toLongLong() == 0) {
        informa(u("Propriedade Rural inválida para o Pecuarista informado ! "));
        // The property is cleared before the abort, which leaves the method. The row stays in edit
        // with the field empty, and the user has to choose a property of this producer.
        campo("NP_ID_PROPRIEDADE_RURAL").Clear();
        campo("DESC_PROPRIEDADE_RURAL").Clear();
        rtl::Abort();
    }
    // 8.2 to 8.8.
    static const std::pair<const char*, const char*> obrigatorios[] = {
        {"NP_MODELO_DOCUMENTO_FISCAL", "O modelo do documento fiscal deve ser informado ! "},
        {"ESPECIE", "A Espécie deve ser informada ! "},
        {"NUMERO_DOCUMENTO", "O número do documento fiscal deve ser informado ! "},
        {"SERIE", "A Série deve ser informada ! "},
        {"CODIGO_ENTIDADE", "O Pecuarista deve ser informado ! "},
        {"NP_ID_PROPRIEDADE_RURAL", "A Propriedade Rural deve ser informada ! "},
        {"DATA_EMISSAO", "A Data de Emissão deve ser informada ! "}};
    // The table is walked in order and the first empty column stops the post, so the user gets one
    // message at a time. A new mandatory field needs just one more pair.
    for (const auto& [coluna, mensagem] : obrigatorios)
        if (vazio(campo(coluna))) informaEAborta(mensagem);
    // 8.9.
    if (campo("ESPECIE").AsString() != QLatin1String("NFe")) return;
    if (vazio(campo("CHAVE_ACESSO"))) informaEAborta("A chave de acesso deve ser informada quando espécie for NFe! ");
    Sql leitura(DocumentoPropriedadeRural_SQL, {{"NP_ID_PROPRIEDADE_RURAL", campo("NP_ID_PROPRIEDADE_RURAL").Value()}});
    auto& p = leitura.Open();
    // With no row for the property, the state is zero and the document is empty. An empty document
    // padded to fourteen places is all zeros, which a key with a real CNPJ does not match.
    const int estado = p.IsEmpty() ? 0 : int(p.FieldByName(QStringLiteral("CODIGO_ORGAO_SEFAZ")).AsInteger());
    const QString registrado = p.IsEmpty() ? QString() : p.FieldByName(QStringLiteral("DOCUMENTO")).AsString();
    QString chave = campo("CHAVE_ACESSO").AsString();
    chave.remove(QRegularExpression(QStringLiteral("\\D")));
    // In an NF-e access key the issuer's document takes the fourteen digits after the state (two)
    // and the year and month (four), hence position 6 counted from zero. A CPF such as 12345678909
    // is compared as 00012345678909. A key that is too short gives fewer digits and is refused by
    // the same test.
    const QString cnpjChave = chave.mid(6, 14);
    // A rancher without a CNPJ appears in the key as his CPF with leading zeros.
    if (cnpjChave != registrado.rightJustified(14, u'0'))
        Recusa(u("O CNPJ ") + cnpjChave + u(" informado na chave de acesso diverge do CNPJ cadastrado na Propriedade rural ou Entidade ") +
                   registrado + u(" !"),
               MsgDlgType::mtError);
    QString mensagens;
    // The function answers with the text of the problem, and a blank answer means the key agrees
    // with the state, document, date, series and number given. That text is shown to the user as
    // it comes.
    const QString resposta =
        velmo::ValidaChaveAcesso(chave, estado, registrado, campo("DATA_EMISSAO").AsDate(), 55, campo("SERIE").AsString().toInt(),
                                 campo("NUMERO_DOCUMENTO").AsString().toLongLong(), QString(), mensagens);
    if (!resposta.trimmed().isEmpty()) Recusa(resposta, MsgDlgType::mtError);
}

// Writes a reference for the notes of a load, in one statement, instead of linking the posted row
// to a single note. The posted row names only the load, and the dialog's commit handler removes it
// afterwards.
void TF_Nota_Entrada_Detalhe_Novo::referenciaRomaneio(DataSet& d) {
    auto* dialogo = dynamic_cast<Dialogo*>(dialogoDocumento_.data());
    const QVariant romaneio = d.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).Value();
    if (!verificaRomaneioRelacionado(dialogo ? dialogo->nota_saida_relacionada : QVariant(), romaneio)) rtl::Abort();
    const long long escritas = Sql(Q_InsereNotasRomaneioRef_SQL, {{"SEQUENCIAL_ROMANEIO", romaneio},
                                                                  {"SEQUENCIAL_NOTA_ENTRADA", Campo("SEQUENCIAL_NOTA_ENTRADA").Value()},
                                                                  {"FRETE", vNF_Frete}})
                                   .Value()
                                   .toLongLong();
    // The statement returns how many references it wrote. With none, the post is refused, so the
    // row holding just the load is not stored either.
    if (escritas == 0) Recusa(u("Não existem notas disponíveis para o romaneio informado!"), MsgDlgType::mtInformation);
    if (dialogo) dialogo->FechaAposGravar();
}

// ---- Helpers.

qint64 TF_Nota_Entrada_Detalhe_Novo::sequencial_nota(TTipo_Nota tipo_nota) {
    auto& d = *q_DocumentosRelacionados;
    auto valor = [&d](const char* c) { return d.FieldByName(QString::fromLatin1(c)).AsString().trimmed(); };
    const bool entrada = tipo_nota == tn_Entrada;
    const QString qual = entrada ? u("nota de entrada") : u("nota de saída");
    Sql busca = entrada ? Sql(NotaEntradaPorDados_SQL, {{"NUMERO_DOCUMENTO", valor("NUMERO_DOCUMENTO")},
                                                        {"SERIE", valor("SERIE")},
                                                        {"ESPECIE", valor("ESPECIE")},
                                                        {"CNPJ", valor("CODIGO_FORNECEDOR")}})
                        : Sql(NotaSaidaPorDados_SQL, {{"NUMERO_DOCUMENTO", valor("NUMERO_DOCUMENTO")},
                                                      {"SEQUENCIAL_ROMANEIO", valor("SEQUENCIAL_ROMANEIO")},
                                                      {"SERIE", valor("SERIE")},
                                                      {"ESPECIE", valor("ESPECIE")}});
    auto& q = busca.Open();
    // The rows are counted by walking them, which leaves the dataset at its end. It must go back
    // to the first row before the key and the status are read.
    int linhas = 0;
    for (q.First(); !q.Eof(); q.Next()) ++linhas;
    q.First();
    if (linhas == 0) {
        informa(u("A ") + qual + u(" informada não foi localizada. Por favor, verifique os dados!"));
        return -1;
    }
    // With several matches there is no way to tell which is meant, so none is taken and the user
    // is sent to the search button.
    if (linhas > 1) {
        informa(u("Existe mais de uma ") + qual + u(" cadastrada com os parametros informados.") + QStringLiteral("\r") +
                u("Por favor, localize a nota desejada pelo botão de pesquisa!"));
        return -1;
    }
    // The key is read by position, so it must stay the first column of both search statements, and
    // both must also return SITUACAO.
    const qint64 chave = q.Fields(0).AsInteger();
    // Only entry notes can refer to themselves. An outgoing note with the same number as its key
    // is another document, so the comparison is not made for it.
    if (entrada && chave == Campo("SEQUENCIAL_NOTA_ENTRADA").AsInteger()) {
        informa(u("Operação não permitida! A Nota Fiscal que está sendo editada não pode ser relacionada a ela mesma!"));
        return -1;
    }
    const QString situacao = q.FieldByName(QStringLiteral("SITUACAO")).AsString();
    if (situacao == QLatin1String("C") || situacao == QLatin1String("R")) {
        informa(u("Operação não permitida! Nota Fiscal Cancelada ou Denegada!"));
        return -1;
    }
    return chave;
}

// Returns true when the note does not yet reference this document. The page tells the query which
// side to look at: 0 for entry notes and 1 for any other page, so equal keys on the two sides are
// not confused.
bool TF_Nota_Entrada_Detalhe_Novo::verificaNotaRelacionada(const QVariant& nota_relacionada) {
    auto* dialogo = dynamic_cast<Dialogo*>(dialogoDocumento_.data());
    const QString pagina = dialogo ? dialogo->PaginaAtiva() : Campo("TIPO_DOCUMENTOS_RELACIONADOS").AsString();
    const long long ja = Sql(DocumentoJaRelacionado_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", Campo("SEQUENCIAL_NOTA_ENTRADA").Value()},
                                                          {"SAIDA", pagina == QLatin1String("NE") ? 0 : 1},
                                                          {"DOCUMENTO", nota_relacionada}})
                             .Value()
                             .toLongLong();
    if (ja == 0) return true;
    informa(u("Documento já relacionado!"));
    return false;
}

// The load's transshipment and the category's consent are read, and no load is refused by them.
bool TF_Nota_Entrada_Detalhe_Novo::verificaRomaneioRelacionado(const QVariant& nota_relacionada, const QVariant& romaneio) {
    Sql(RomaneioRelacionado_SQL, {{"SEQUENCIAL_ROMANEIO", romaneio},
                                  {"NOTA_SAIDA", nota_relacionada},
                                  {"SEQUENCIAL_CATEGORIA_ENTRADA", Campo("SEQUENCIAL_CATEGORIA_ENTRADA").Value()}})
        .Open();
    return true;
}

rtl::Decimal TF_Nota_Entrada_Detalhe_Novo::retornaValorPendenteRel() {
    const QVariant pendente = Sql(ValorPendenteRateio_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", Campo("SEQUENCIAL_NOTA_ENTRADA").Value()}}).Value();
    // No value counts as nothing pending, and a negative one is raised to zero: 120.50 is proposed
    // as it is, while -50 becomes 0. The post handler then refuses the zero, so the user must
    // enter an amount.
    const rtl::Decimal valor = pendente.isNull() ? rtl::Decimal() : rtl::Decimal::fromVariant(pendente);
    return valor > rtl::Decimal() ? valor : rtl::Decimal();
}

// Refuses the row when the apportioned amounts would pass the note's total. It reads the amount
// from the current row of the list, so it must run while that row is being posted.
void TF_Nota_Entrada_Detalhe_Novo::validaValorRateioDocRel() {
    auto& d = *q_DocumentosRelacionados;
    const rtl::Decimal outros = rtl::Decimal::fromVariant(
        Sql(RateioOutrosDocumentos_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", Campo("SEQUENCIAL_NOTA_ENTRADA").Value()},
                                         {"ID_NOTA_ENTRADA_DOCUMENTOS", d.FieldByName(QStringLiteral("ID_NOTA_ENTRADA_DOCUMENTOS")).Value()}})
            .Value());
    // The stored amounts of the other references are added to the amount on screen, because the
    // database still has the old amount of this row, or none. Passing the row's own key to the
    // query keeps it from being counted twice.
    const rtl::Decimal soma = outros + d.FieldByName(QStringLiteral("VALOR_RATEIO")).AsDecimal();
    const rtl::Decimal total = Campo("VALOR_TOTAL").AsDecimal();
    // Reaching the total exactly is allowed. On a note of 1000 with 700 in other references, 300
    // passes and 300.01 is refused. A sum below the total also passes, since references are
    // entered one by one.
    if (total < soma)
        Recusa(u("Atenção! O valor do Rateio dos documentos referenciados de Entrada R$ ") + rtl::FloatToStr(soma) +
                   u(" ultrapassou o valor da nota Fiscal R$ ") + rtl::FloatToStr(total) + u("! Por Favor Verifique!"),
               MsgDlgType::mtError);
}

}  // namespace purchase
