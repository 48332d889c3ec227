// The header's record rules: the new, change and delete actions, the defaults of a new note, the
// checks before every post with the own-note numbering, the work after a post, the check before
// a delete and the walk from a complement to its origin note. Everything they write or lock
// belongs to the transaction of the caller that saves.
#include <QSet>

#include "frame/U_NotaEntrada.h"
#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"
#include "purchase/FechamentoNotaEntrada_SQL.h"
#include "purchase/RegrasNotaEntrada_SQL.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo_SQL.h"
#include "purchase/U_Nota_Entrada_Novo.h"
#include "purchase/U_Nota_Entrada_Novo_SQL.h"

namespace purchase {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::DataSetState;
using platform::db::Field;
using platform::db::Sql;

namespace {

QString u8(const char* t) { return QString::fromUtf8(t); }
Field& campo(DataSet& d, const char* nome) { return d.FieldByName(QString::fromLatin1(nome)); }
// Blanks count as empty, a zero does not; use informado where 0 stands for "no code".
bool vazio(const Field& f) { return f.IsNull() || f.AsString().trimmed().isEmpty(); }
// Set and not 0.
bool informado(const Field& f) { return !vazio(f) && f.AsString().trimmed() != QLatin1String("0"); }
// Strips punctuation but keeps letters as well as digits: "12.3A4/5-6" becomes "123A456". A
// document number that contains letters therefore survives whole.
QString digitos(const QString& s) {
    QString r;
    for (QChar c : s)
        if (c.isLetterOrNumber()) r += c;
    return r;
}
// The caption of the check button while a note is closed. The checks before a post recognise a
// closed note by comparing with it, so the text must stay the same as the button's, ampersand
// included.
const QString kReabrir = QStringLiteral("&Reabrir Nota");

}  // namespace

// ---- The record actions.

void TF_Nota_Entrada_Novo::B_NovoClick(QObject*) {
    // A new note needs one definite company. With "<Todas>" chosen, the combo is set to the
    // session's company and the action ends, so the user sees the choice and presses the button
    // again.
    if (empresaEscolhida() <= 0) {
        MessageBox(QStringLiteral("Empresa não foi selecionada."), QStringLiteral("Informação"), MB_OK | MB_ICONINFORMATION);
        Combo_Empresa->SetKeyValue(velmo::RetornaEmpresa());
        FocaSePuder(Combo_Empresa);
        rtl::Abort();
    }
    // The detail screen is reused between notes, and PreparaTelaAlteracao and the work after a
    // post close the company and date edits. They are opened again before the record is inserted.
    auto* d = Detalhe();
    d->DBEdit5->setEnabled(true);
    SetColor(d->DBEdit5, clWindow());
    d->b_empresa->setEnabled(true);
    d->DBDateEdit1->setEnabled(true);
    d->dbDataEmissao->setEnabled(true);
    d->NovoRegistro(Q_Nota_Entrada);
}

void TF_Nota_Entrada_Novo::B_AlteraClick(QObject*) {
    // The imports call this for the note they wrote; their mark ends here whatever the list holds.
    velmo::NotaGeradaPorXML = false;
    if (!Q_Nota_Entrada->Active() || Q_Nota_Entrada->IsEmpty()) return;
    // The screen is prepared first, while the list still stands on the note, and only then put
    // into change mode.
    PreparaTelaAlteracao();
    Detalhe()->AlteraRegistro(Q_Nota_Entrada);
}

// Sets the detail screen up for a note that already exists: its company and entry date can no
// longer be edited, and it opens on the items tab. The list must have a current row, since the
// last line reads it.
void TF_Nota_Entrada_Novo::PreparaTelaAlteracao() {
    auto* d = Detalhe();
    d->DBEdit5->setEnabled(false);
    SetColor(d->DBEdit5, clMenu());
    d->b_empresa->setEnabled(false);
    d->DBDateEdit1->setEnabled(false);
    d->PageControl1->SetActivePage(d->TabSheetItens);
    velmo::NotaGeradaPorXML = false;
    // A return shows the customer as its party, another note the supplier. The checks before a
    // post ask the screen for this mode.
    d->HabilitaFornecedorOuCliente(int(Q_Nota_Entrada->FieldByName(QStringLiteral("DEVOLUCAO")).AsInteger()));
}

void TF_Nota_Entrada_Novo::B_ExcluiClick(QObject*) {
    if (!Q_Nota_Entrada->Active() || Q_Nota_Entrada->IsEmpty()) return;
    Detalhe()->ExcluiRegistro(Q_Nota_Entrada);
}

// ---- A new note: its key, the company chosen (the session's for "<Todas>"), open, typed by
// hand, entered today, zero amounts, its password.

void TF_Nota_Entrada_Novo::Q_Nota_EntradaAfterInsert(DataSet& d) {
    // Runs as soon as the row is inserted, before the user has typed anything. The values set here
    // are defaults that the screen or an import may overwrite before the post.
    campo(d, "TIPO_FRETE").SetValue(QStringLiteral("C"));
    // Zero instead of null, so the amounts can be added up and compared from the start.
    for (const char* c : {"TOTAL_PRODUTOS", "VALOR_SERVICO", "VALOR_TOTAL"}) campo(d, c).SetValue(0);
    const qint64 empresa = empresaEscolhida() > 0 ? empresaEscolhida() : velmo::RetornaEmpresa().toLongLong();
    // The key, the password, the server's day and the company read in one statement.
    Sql consulta(R_NovaNota_SQL, {{"CODIGO_EMPRESA", empresa}});
    auto& e = consulta.Open();
    campo(d, "SEQUENCIAL_NOTA_ENTRADA").SetValue(e.FieldByName(QStringLiteral("SEQUENCIAL")).Value());
    campo(d, "CODIGO_EMPRESA").SetValue(empresa);
    // If the statement finds no such company, its name, state and country stay null, but the
    // company's code has already been set above.
    if (!e.FieldByName(QStringLiteral("RAZAO_SOCIAL")).IsNull()) {
        campo(d, "RAZAO_SOCIAL_EMPRESA").SetValue(e.FieldByName(QStringLiteral("RAZAO_SOCIAL")).Value());
        campo(d, "UF_EMPRESA").SetValue(e.FieldByName(QStringLiteral("UF")).Value());
        campo(d, "CODIGO_PAIS").SetValue(e.FieldByName(QStringLiteral("CODIGO_PAIS")).Value());
        // For this country code alone the series comes filled in; elsewhere it is left for the
        // user.
        if (e.FieldByName(QStringLiteral("CODIGO_PAIS")).AsInteger() == 598) campo(d, "SERIE").SetValue(QStringLiteral("A"));
    }
    campo(d, "CONFERIDA").SetValue(QStringLiteral("N"));
    campo(d, "DATA_ENTRADA").SetValue(e.FieldByName(QStringLiteral("HOJE")).Value());
    campo(d, "SENHA").SetValue(e.FieldByName(QStringLiteral("SENHA")).Value());
    for (const char* c : {"SUBSTITUICAO_ICMS", "FRETE", "DESCONTOS", "DESPESAS_ACESSORIAS", "VALOR_IPI", "VALOR_SERVICO",
                          "TRANSFERENCIA", "IMPORTADA", "RATEIO_MANUAL", "VOUCHER", "VOUCHER_UTILIZADO", "VALOR_RESSARCIMENTO"})
        campo(d, c).SetValue(0);
    // The letter and the description go in pairs: the checks before a post look at SITUACAO "F",
    // the work after it at DESCRICAO_SITUACAO "FECHADA". Code that changes one has to change the
    // other.
    campo(d, "SITUACAO").SetValue(QStringLiteral("A"));
    campo(d, "DESCRICAO_SITUACAO").SetValue(QStringLiteral("ABERTA"));
    // The starting origin. The checks before the post settle it again for a new return, as "D"
    // when its category prints the note and "M" otherwise.
    campo(d, "ORIGEM").SetValue(QStringLiteral("M"));
    campo(d, "CODIGO_INDICE").SetValue(1);
    campo(d, "TIPO_DOCUMENTOS_RELACIONADOS").SetValue(QStringLiteral("NE"));
    // The detail screen may not exist yet; a new note starts as a supplier's, not as a return.
    if (auto* t = Detalhe()) t->HabilitaFornecedorOuCliente(0);
}

namespace {
// 1 electronic, 0 not, -1 no model known.
int modeloEletronico(DataSet& d) {
    // The third answer matters: the checks before a post drop the access key on 0 but keep it on
    // -1. A model the statement does not report as 1, including one it does not find, gives 0.
    const auto& modelo = campo(d, "ID_MODELO_DOCUMENTO_EFD");
    if (modelo.IsNull()) return -1;
    return Sql(R_ModeloEletronico_SQL, {{"ID_MODELO_DOCUMENTO_EFD", modelo.Value()}}).Value().toInt() == 1 ? 1 : 0;
}
}  // namespace

// The key is demanded while its edit is open for typing and the model is electronic. Without a
// detail screen the answer is false. The model is read from the list's current row, so that row
// must be the note in question.
bool TF_Nota_Entrada_Novo::ExigeChaveAcesso() {
    auto* tela = Detalhe();
    return tela && tela->DBEdit_ChaveAcessoNFe->isEnabled() && modeloEletronico(*Q_Nota_Entrada) == 1;
}

// Follows the complement number and series from note to note until none is found. If note 30
// complements 20 and 20 complements 10, the call for 30 returns 10. If 10 pointed back to 30, the
// walk would still end at 10, as 30 is in the set from the start. A note whose origin is not found
// comes back unchanged.
TRetornoNFOrigem TF_Nota_Entrada_Novo::BuscaNFOrigem(const TRetornoNFOrigem& NF) {
    TRetornoNFOrigem atual = NF;
    // A chain of complements that comes back to a note already seen ends at the last new note.
    QSet<qint64> vistas{NF.sequencial_nota_entrada};
    for (;;) {
        Sql busca(R_NotaComplementada_SQL, {{"CODIGO_EMPRESA", atual.codigo_empresa},
                                            {"NOTA_COMPLEMENTO", atual.Nota_Complemento},
                                            {"SERIE_COMPLEMENTO", atual.Serie_Complemento},
                                            {"DEVOLUCAO", atual.devolucao},
                                            {"COD_CLI_FOR", atual.cod_cli_for}});
        auto& o = busca.Open();
        if (o.IsEmpty()) return atual;
        const qint64 chave = o.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsInteger();
        // Tested before anything is copied, so the answer remains the last new note and not the
        // one that closes the circle.
        if (vistas.contains(chave)) return atual;
        vistas.insert(chave);
        // The whole record moves on, the complement number and series included: they are the
        // search values of the next turn.
        atual.codigo_empresa = o.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger();
        atual.sequencial_nota_entrada = chave;
        atual.cod_cli_for = o.FieldByName(QStringLiteral("COD_CLI_FOR")).AsInteger();
        atual.devolucao = int(o.FieldByName(QStringLiteral("DEVOLUCAO")).AsInteger());
        atual.Nota_Entrada = o.FieldByName(QStringLiteral("NOTA_ENTRADA")).AsInteger();
        atual.Serie = o.FieldByName(QStringLiteral("SERIE")).AsString();
        atual.Nota_Complemento = o.FieldByName(QStringLiteral("NOTA_COMPLEMENTO")).AsInteger();
        atual.Serie_Complemento = o.FieldByName(QStringLiteral("SERIE_COMPLEMENTO")).AsString();
    }
}

// ---- The checks before the header is stored, in their order; each refusal leaves the row as
// typed and the saving caller rolls its transaction back.

void TF_Nota_Entrada_Novo::Q_Nota_EntradaBeforePost(DataSet& d) {
    // The detail screen may be missing, so each use of it below is guarded. Where it exists but is
    // hidden, refusals pass no control to focus.
    auto* tela = Detalhe();
    const bool nova = d.State() == DataSetState::Insert;
    const bool visivel = tela && tela->isVisible();
    // Taken from the button's caption and not from SITUACAO, which the save may already have
    // changed to "F". Without a screen the note counts as not closed, so the checks for open notes
    // apply.
    const bool naoFechada = !tela || tela->b_conferir_nota->text() != kReabrir;
    const QString situacao = campo(d, "SITUACAO").AsString();
    // True for the change to "F" only. Saving a note that was "F" before gives false, so the
    // closing checks are not repeated.
    const bool fechando = situacao == QLatin1String("F") && campo(d, "SITUACAO").OldAsString() != QLatin1String("F");
    // What the checks read of the database, read once, before any of them changes the row.
    const bool doFornecedor = !campo(d, "CODIGO_FORNECEDOR").IsNull(), daPropriedade = !campo(d, "ID_PROPRIEDADE_RURAL").IsNull();
    // Four texts for the four combinations of supplier or customer, with or without a rural
    // property. The two extra parameters are bound below on the same conditions, so text and
    // bindings have to be kept in step.
    const char* texto = doFornecedor ? (daPropriedade ? R_LeituraAntesGravarPropriedade_SQL : R_LeituraAntesGravar_SQL)
                                     : (daPropriedade ? R_LeituraAntesGravarClientePropriedade_SQL : R_LeituraAntesGravarCliente_SQL);
    // Bound with the number as typed. If the note is numbered further down, what was read here
    // still refers to the typed number.
    Sql leitura(texto, {{"SEQUENCIAL_NOTA_ENTRADA", campo(d, "SEQUENCIAL_NOTA_ENTRADA").Value()},
                        {"CODIGO_EMPRESA", campo(d, "CODIGO_EMPRESA").Value()},
                        {"CODIGO_FORNECEDOR", campo(d, "CODIGO_FORNECEDOR").Value()},
                        {"NOTA_ENTRADA", campo(d, "NOTA_ENTRADA").Value()},
                        {"SERIE", campo(d, "SERIE").Value()},
                        {"ESPECIE", campo(d, "ESPECIE").Value()},
                        {"ORIGEM", campo(d, "ORIGEM").Value()},
                        {"SEQUENCIAL_CATEGORIA_ENTRADA", campo(d, "SEQUENCIAL_CATEGORIA_ENTRADA").Value()}});
    if (!doFornecedor) leitura.Bind(QStringLiteral("CODIGO_CLIENTE"), campo(d, "CODIGO_CLIENTE").Value());
    if (daPropriedade) leitura.Bind(QStringLiteral("ID_PROPRIEDADE_RURAL"), campo(d, "ID_PROPRIEDADE_RURAL").Value());
    // A reference into leitura, used nearly to the end of the method; leitura must therefore stay
    // in this outer scope.
    auto& lido = leitura.Open();

    // Notes the accounting API brought in are kept by their own maintenance screen.
    if (!campo(d, "IMPORTACAO_QUORVANE_API").IsNull())
        Recusa(u8("Esse Documento foi importado pela API Contábil e não pode ser Reaberto! Para manutenção utilizar o cadastro de "
                  "Manutenção Nota Entrada! "),
               MsgDlgType::mtError);

    // A key the tax authority does not report authorised: cancelled, unknown, and denied too, as
    // no such document may be booked.
    const QString erroChave = tela ? tela->ErroChaveAcessoSefaz.trimmed() : QString();
    // Copied here: the later checks use this text, while the field itself may be cleared for a
    // model that is not electronic.
    const QString chave = campo(d, "CHAVE_ACESSO_NFE").AsString();
    // An empty status, "N" and "AUTORIZADA" let the note pass, and so does a note without a key,
    // whatever status the screen still holds.
    if (!erroChave.isEmpty() && erroChave != QLatin1String("N") && erroChave != QLatin1String("AUTORIZADA") && !chave.trimmed().isEmpty())
        Recusa(u8("Não é permitido gravar essa Nota com a Chave de acesso ") + chave + u8(" pois ela se encontra com a situação ") +
                   erroChave + u8(", na SEFAZ! Por favor,verifique! "),
               MsgDlgType::mtError);

    // A rural producer's NF-e series.
    const QString serie = campo(d, "SERIE").AsString();
    if (tela && tela->vNFE_Produtor_Rural == 1 && !serie.trimmed().isEmpty()) {
        // A series that is not a number converts to 0 and so falls outside the range too. 920 and
        // 969 pass, 919 and 970 are refused; a blank series is not judged here.
        const int numeroSerie = serie.trimmed().toInt();
        if (numeroSerie < 920 || numeroSerie > 969)
            Recusa(u8("Série de NF-e Produtor Rural fora do invervalo permitido (920 a 969)! Por favor, verifique configuração nos "
                      "Parametros Comerciais, aba Faturamento!"),
                   MsgDlgType::mtError);
    }

    // The party: the supplier, or the customer of a return.
    const bool devolucaoNaTela = tela ? !tela->modoFornecedor() : campo(d, "DEVOLUCAO").AsInteger() == 1;
    // Notes made from an XML are let through without a party. With a screen its mode decides which
    // party is required, otherwise the note's DEVOLUCAO does.
    if (!velmo::NotaGeradaPorXML && vazio(campo(d, devolucaoNaTela ? "CODIGO_CLIENTE" : "CODIGO_FORNECEDOR")))
        Recusa(u8("Informe o ") + (tela ? tela->Label1->text() : devolucaoNaTela ? u8("Cliente") : u8("Fornecedor")) +
                   u8(" para prosseguir com o cadastro da Nota de Entrada"),
               MsgDlgType::mtError);

    // The same note typed again with the species in other letter case.
    if (lido.FieldByName(QStringLiteral("MESMA_ESPECIE")).AsInteger() > 0 &&
        MessageDlg(u8("Já existe uma Nota Fiscal lançada com os dados informados, divergindo apenas caracteres em maiúsculo ou "
                      "minúsculo no campo \"Espécie\".") +
                       QChar(u'\r') + u8("Deseja realmente gravar essa Nota Fiscal?"),
                   MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
        rtl::Abort();

    // Parties whose entity was inactivated.
    const struct {
        // The code's name serves three times: as field of the note, as parameter of the statement
        // and as column of its result. A new party needs the same name in all three. The order of
        // the rows decides which refusal comes first when several parties are inactive.
        const char *codigo, *nome, *mensagem;
    } partes[] = {
        {"CODIGO_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR",
         "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE",
         "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"SEQUENCIAL_TRANSPORTADORA", "RAZAO_SOCIAL",
         "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
        {"CODIGO_FUNCIONARIO", "NOME",
         "Atenção! Esse Solicitante encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
    };
    // Every party's entity read at once; a party without an entity has none to be inactivated.
    platform::db::Params codigos;
    bool algumaParte = false;
    for (const auto& p : partes) {
        const auto& codigo = campo(d, p.codigo);
        // A party is asked about when its code is set and its name is filled in. The others are
        // still appended, with a null value, because the statement expects the four parameters.
        const bool pergunta = informado(codigo) && !vazio(campo(d, p.nome));
        codigos.append(QString::fromLatin1(p.codigo)).setValue(pergunta ? codigo.Value() : QVariant());
        algumaParte = algumaParte || pergunta;
    }
    // Spares the statement when the note names no party at all.
    if (algumaParte) {
        Sql estados(R_EntidadesDasPartes_SQL, codigos);
        auto& e = estados.Open();
        for (const auto& p : partes) {
            const auto& estado = e.FieldByName(QString::fromLatin1(p.codigo));
            // -1 and 1 both count as active, and null means there is no entity to judge. A 0, for
            // instance, is refused.
            if (!estado.IsNull() && estado.AsInteger() != -1 && estado.AsInteger() != 1) Recusa(u8(p.mensagem), MsgDlgType::mtError);
        }
    }

    // The document model, on the data tab.
    if (naoFechada && vazio(campo(d, "CODIGO_MODELO_DOCUMENTO"))) {
        // The tab is brought forward before the refusal, so that the edit it names can be seen and
        // focused.
        if (tela) tela->PageControl1->SetActivePage(tela->TabSheetItens);
        Recusa(u8("É necessário informar o Modelo do Documento na Aba Dados! "), MsgDlgType::mtError,
               visivel ? tela->DBEdtModeloDocumento : nullptr);
    }

    // The category.
    auto& cat = lido;
    const bool temCategoria = !lido.FieldByName(QStringLiteral("CATEGORIA")).IsNull();
    // Reads a flag of the category, or 0 when the note has none. Tests of the form "== 1" below
    // are then false without asking for the category again.
    const auto cn = [&cat, temCategoria](const char* c) { return temCategoria ? int(cat.FieldByName(QString::fromLatin1(c)).AsInteger()) : 0; };
    // This is the category's view of a return. The party check above went by the screen or the
    // note's own DEVOLUCAO instead.
    const bool devolucao = cn("DEVOLUCAO") == 1;
    if (temCategoria) {
        if (!devolucao) {
            // Null covers both a supplier that does not exist and one that is inactive, as the
            // message says. Returns skip this, their party being a customer.
            if (lido.FieldByName(QStringLiteral("FORNECEDOR_ATIVO")).IsNull())
                Recusa(u8("Fornecedor inexistente ou inativo!"), MsgDlgType::mtError, visivel ? tela->DBEdit1 : nullptr);
            const auto& difal = lido.FieldByName(QStringLiteral("FORMA_CALCULO_DIFAL"));
            // The supplier's way of calculating replaces what the note holds; a supplier without
            // one leaves the note's value alone.
            if (!vazio(difal)) campo(d, "FORMA_CALCULO_DIFAL").SetValue(difal.Value());
        }
        // Stops a new note early with a message of its own. A note already stored passes here and
        // meets the category again in the permission check further down.
        if (cn("ATIVA") == 0 && nova) Recusa(u8("Categoria informada não está ativa!"), MsgDlgType::mtError);
    }

    // An electronic document's access key, checked against the note. Only a model known not to be
    // electronic drops the key: an electronic one keeps it while its edit is closed (a closed
    // note, a note the company issues itself).
    if (ExigeChaveAcesso()) {
        // ExigeChaveAcesso has just returned true, which it cannot do without a screen, so tela
        // needs no test in this block.
        QWidget* edicaoChave = tela->DBEdit_ChaveAcessoNFe;
        if (chave.trimmed().isEmpty())
            Recusa(u8("Para o Modelo de Documento Digitado é Obrigatório Informar a Chave de Acesso!"), MsgDlgType::mtWarning, edicaoChave);
        bool serieNumerica = false;
        // "001" passes as 1, "A" is refused. The number is needed for the comparison with the key
        // below.
        const int numeroSerie = serie.trimmed().toInt(&serieNumerica);
        if (!serieNumerica)
            Recusa(u8("Para Documento Eletrônico é Permitido Apenas Série Numérica, Por Favor Verifique!"), MsgDlgType::mtWarning,
                   tela->DBEdit3);
        // A party typed on this note shows no state until it is stored: its registration's counts.
        Sql leituraEstado(R_OrgaoSefazEstado_SQL, {{"UF", campo(d, "UF_CLIENTE_FORNECEDOR").AsString()},
                                                   {"CODIGO_FORNECEDOR", campo(d, "CODIGO_FORNECEDOR").Value()},
                                                   {"CODIGO_CLIENTE", campo(d, "CODIGO_CLIENTE").Value()}});
        auto& estado = leituraEstado.Open();
        const QString uf = estado.FieldByName(QStringLiteral("UF")).AsString();
        // CADASTRADO null means the state of the party is not in the table of states; the message
        // shows the state the statement settled on.
        if (estado.FieldByName(QStringLiteral("CADASTRADO")).IsNull())
            Recusa(u8("Estado (") + uf + u8(") Informado no Cadastro do fornecedor, Não Informado no Cadastro de Estado, Por Favor Verifique o Cadastro!"),
                   MsgDlgType::mtWarning);
        // An empty or non-numeric code converts to 0, and 0 is refused below, so ValidaChaveAcesso
        // receives a real code.
        const int orgao = estado.FieldByName(QStringLiteral("CODIGO_ORGAO_SEFAZ")).AsString().trimmed().toInt();
        if (orgao == 0)
            Recusa(u8("É Necessário informar o Código do Orgão Sefaz para o Estado ") + uf +
                       u8(", Esse Código deve ser informado no Cadastro de estado!"),
                   MsgDlgType::mtWarning);
        // The issuer: the rural property's document, else the party's.
        QString emitente;
        // A property without a document leaves the text empty, and the party's document is taken
        // next: the supplier's if the note has a supplier code other than 0, else the customer's.
        if (!campo(d, "ID_PROPRIEDADE_RURAL").IsNull())
            emitente = Sql(R_DocumentoPropriedade_SQL, {{"ID_PROPRIEDADE_RURAL", campo(d, "ID_PROPRIEDADE_RURAL").Value()}}).Text();
        if (emitente.trimmed().isEmpty())
            emitente = campo(d, informado(campo(d, "CODIGO_FORNECEDOR")) ? "CGC_FORNECEDOR" : "CGC_CLIENTE").AsString();
        // With the company query closed or empty, the check gets an empty document for the
        // company.
        const QString cnpjEmpresa = Q_Empresa->Active() && !Q_Empresa->IsEmpty()
                                        ? digitos(Q_Empresa->FieldByName(QStringLiteral("CNPJ")).AsString())
                                        : QString();
        QString mensagens;
        // Compares the key with the note's own data, from the authority code to the number. A
        // blank answer means they agree; another one is the text of the refusal.
        const QString resposta = velmo::ValidaChaveAcesso(chave.trimmed(), orgao, digitos(emitente), campo(d, "DATA_EMISSAO").AsDate(),
                                                          campo(d, "CODIGO_MODELO_DOCUMENTO").AsString().trimmed().toInt(), numeroSerie,
                                                          campo(d, "NOTA_ENTRADA").AsInteger(), cnpjEmpresa, mensagens);
        // Hidden, as when an import closes the note, a key that contradicts the note is refused too.
        if (!resposta.trimmed().isEmpty()) Recusa(resposta, MsgDlgType::mtWarning, visivel ? edicaoChave : nullptr);
    } else if (!campo(d, "CHAVE_ACESSO_NFE").IsNull() && modeloEletronico(d) == 0) {
        // Reached for a model known not to be electronic. With no model on the note the answer is
        // -1 and the key stays.
        campo(d, "CHAVE_ACESSO_NFE").Clear();
    }

    // A note does not complement itself.
    if (!campo(d, "NOTA_COMPLEMENTO").IsNull() && campo(d, "NOTA_COMPLEMENTO").AsString() == campo(d, "NOTA_ENTRADA").AsString() &&
        campo(d, "SERIE_COMPLEMENTO").AsString() == serie)
        RecusaCaixa(u8("O N° da NF(") + campo(d, "NOTA_ENTRADA").AsString() + QStringLiteral("/") + serie + QStringLiteral(")") +
                        u8(" não pode ser igual ao N° da NF Complementar(") + campo(d, "NOTA_COMPLEMENTO").AsString() +
                        QStringLiteral("/") + campo(d, "SERIE_COMPLEMENTO").AsString() + QStringLiteral(")"),
                    u8(".:: Advertência ::."), MB_OK | MB_ICONWARNING);

    // Purchase orders issued after the note, where the category forbids them.
    if (cn("VALIDAR_EMISSAO_ORDEM_COMPRA") == 1 &&
        Sql(Q_OrdemEmitidaDepoisDaNota_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", campo(d, "SEQUENCIAL_NOTA_ENTRADA").Value()},
                                             {"DATA_EMISSAO", campo(d, "DATA_EMISSAO").Value()}})
                .Value()
                .toInt() > 0)
        Recusa(u8("ATENÇÃO: Há orden(s) de compra(s) com a emissão maior que a emissão da nota !"), MsgDlgType::mtError);

    // A new return prints its own note when its category says so.
    if (nova && temCategoria && devolucao)
        campo(d, "ORIGEM").SetValue(cn("IMPRIME_NOTA_DEVOLUCAO") == 1 ? QStringLiteral("D") : QStringLiteral("M"));

    // Receptions of the goods.
    const bool solicitaRecepcao = cn("SOLICITA_NUMERO_RECEPCAO") == 1;
    // Applies to the "EN" entry flow. Returns are left out, and so the party handed on below is
    // the supplier.
    if (temCategoria && vFluxoEntrada == QLatin1String("EN") && !devolucao) {
        TRetornoNFOrigem nf;
        nf.codigo_empresa = campo(d, "CODIGO_EMPRESA").AsInteger();
        nf.sequencial_nota_entrada = campo(d, "SEQUENCIAL_NOTA_ENTRADA").AsInteger();
        nf.Nota_Entrada = campo(d, "NOTA_ENTRADA").AsInteger();
        nf.Serie = serie;
        nf.Nota_Complemento = campo(d, "NOTA_COMPLEMENTO").AsInteger();
        nf.Serie_Complemento = campo(d, "SERIE_COMPLEMENTO").AsString();
        nf.devolucao = cn("DEVOLUCAO");
        nf.cod_cli_for = campo(d, "CODIGO_FORNECEDOR").AsInteger();
        // A complement brings no goods of its own, so the reception is searched under the note at
        // the start of its chain. For complement 30 of note 10, it is the reception of 10 that
        // counts.
        if (cn("NOTA_COMPLEMENTO") == 1) nf = BuscaNFOrigem(nf);
        const bool existeRecepcao =
            Sql(R_RecepcaoDaNota_SQL, {{"NOTA_ENTRADA", nf.Nota_Entrada}, {"SERIE", nf.Serie}, {"CODIGO_FORNECEDOR", nf.cod_cli_for}})
                .Value()
                .toLongLong() > 0;
        // The two kinds of category are checked in opposite directions. One that updates stock and
        // asks for a reception needs one, found by number or typed on the note. One that leaves
        // stock alone refuses a note for which goods were received.
        if (cat.FieldByName(QStringLiteral("ATUALIZA_ESTOQUE_ENTRADA")).AsString() == QLatin1String("S")) {
            // The goods of a stock category must have been received before the note is typed.
            if (!existeRecepcao && solicitaRecepcao && vazio(campo(d, "ID_RECEPCAO_PRODUTO")))
                Recusa(u8("Não existe recepção para esta nota. É necessário recepcionar a mercadoria."), MsgDlgType::mtError);
        } else if (existeRecepcao) {
            Recusa(u8("A categoria usada é do tipo \"não atualiza estoque entrada\", porém existe recepção para esta nota.") + QChar(u'\r') +
                       u8("Não é possível gravar a nota."),
                   MsgDlgType::mtError);
        }
    }
    // Holds outside the "EN" flow and for returns too, and asks for the reception's code on the
    // note itself: one found by number above does not replace it.
    if (solicitaRecepcao && vazio(campo(d, "ID_RECEPCAO_PRODUTO")))
        Recusa(u8("A categoria usada esta marcada que Solicita Recepção , porém não existe recepção para esta nota.") + QChar(u'\r') +
                   u8("Informe uma Recepção!"),
               MsgDlgType::mtError);

    // The unified chart of accounts: the commitment's account and its cost object.
    if (tela && tela->plano_contas_unificado == 1) {
        // Comes first because the account's flags are read from Q_ContaContabil right after it.
        tela->verifica_conta_contabil(campo(d, "CODIGO_EMPENHO").Value());
        auto& cc = *tela->Q_ContaContabil;
        // With no account found the flags count as 0. The cost object is then not checked against
        // the account, and the line that clears it for an account without cost centre takes
        // effect.
        const auto numero = [&cc](const char* c) { return cc.Active() && !cc.IsEmpty() ? cc.FieldByName(QString::fromLatin1(c)).AsInteger() : 0; };
        // The cost object and the commitment are checked in one statement, bound before the cost
        // object may be cleared below.
        Sql validacao(R_ContaContabilNota_SQL,
                      {{"CODIGO_CONTA_CONTABIL", cc.Active() && !cc.IsEmpty() ? cc.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value() : QVariant()},
                       {"CODIGO_OBJETO_CUSTO", campo(d, "CODIGO_OBJETO_CUSTO").Value()},
                       {"CODIGO_EMPENHO", campo(d, "CODIGO_EMPENHO").Value()},
                       {"CODIGO_EMPRESA", campo(d, "CODIGO_EMPRESA").Value()}});
        auto& v = validacao.Open();
        // An account that works with cost objects accepts those linked to it. This has to come
        // before the clearing, which would remove the object that is being judged.
        if (numero("POSSUI_OBJETO_CUSTO") >= 1 && v.FieldByName(QStringLiteral("OBJETO_NA_CONTA")).AsInteger() == 0)
            Recusa(u8("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "), MsgDlgType::mtError);
        // An account without cost centre keeps no cost object, so a leftover one is removed
        // silently instead of refusing the note.
        if (numero("POSSUI_CENTRO_CUSTO") == 0 && !campo(d, "CODIGO_OBJETO_CUSTO").IsNull()) campo(d, "CODIGO_OBJETO_CUSTO").Clear();
        if (!vazio(campo(d, "CODIGO_EMPENHO")) && v.FieldByName(QStringLiteral("EMPENHO_VALIDO")).AsInteger() == 0)
            Recusa(u8("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no "
                      "cadastro de Plano de Contas! "),
                   MsgDlgType::mtError);
    }

    // A return complement closes only beside its origin note.
    if (cn("NOTA_COMPLEMENTO") == 1 && devolucao && fechando &&
        Sql(R_OrigemComplementoDevolucao_SQL, {{"NOTA_COMPLEMENTO", campo(d, "NOTA_COMPLEMENTO").Value()},
                                               {"SERIE_COMPLEMENTO", campo(d, "SERIE_COMPLEMENTO").Value()},
                                               {"CODIGO_CLIENTE", campo(d, "CODIGO_CLIENTE").Value()}})
                .Value()
                .toLongLong() == 0)
        RecusaCaixa(u8("A categoria Informada (") + campo(d, "NOME_CATEGORIA").AsString() +
                        u8(") é do tipo \"Nota de Complemento\" e necessita da NF de Origem. ") + QChar(u'\r') + u8("A NF informada (") +
                        campo(d, "NOTA_COMPLEMENTO").AsString() + QStringLiteral("-") + campo(d, "SERIE_COMPLEMENTO").AsString() +
                        u8(") não existe."),
                    u8(".:: Advertência ::."), MB_OK | MB_ICONWARNING);

    // A new own return in NF-e production holds its number's scope until the save ends; the
    // numbering below takes the same lock, so no other note of the scope gets in between.
    if (utiliza_nfe == 1 && tipo_ambiente == 1 && campo(d, "ORIGEM").AsString() == QLatin1String("D") && nova)
        Sql(R_TravaNumeracaoDevolucao_SQL, {{"CODIGO_EMPRESA", campo(d, "CODIGO_EMPRESA").Value()}}).Exec();

    // An NF-e the authority cancelled cancels the note.
    if (lido.FieldByName(QStringLiteral("SITUACAO_NFE")).AsString() == QLatin1String("C") && situacao != QLatin1String("C"))
        campo(d, "SITUACAO").SetValue(QStringLiteral("C"));

    // The number of a new note the company prints itself, drawn once, in the save's transaction;
    // a typed number gives way.
    if (nova && campo(d, "IMPRIME_NOTA").AsInteger() == 1) {
        // A numbering kind of "DEV" leaves the number to the detail screen; the other notes draw
        // theirs here.
        if (tela && tela->tipoNumeracaoNota == QLatin1String("DEV")) {
            tela->NumeraNotaPropria();
        } else {
            // The return is asked first, so a return under the rural producer's set-up still draws
            // as "DS". Other notes draw as "NEP" with that set-up and as "NE" without it.
            const QString tipo = devolucao ? QStringLiteral("DS") : tela && tela->vNFE_Produtor_Rural == 1 ? QStringLiteral("NEP") : QStringLiteral("NE");
            campo(d, "NOTA_ENTRADA").SetValue(
                Sql(Q_NumeroNFe_SQL, {{"CODIGO_EMPRESA", campo(d, "CODIGO_EMPRESA").Value()}, {"TIPO_NOTA", tipo}}).Value());
        }
    }

    // A cattle category's orders.
    if (tela) tela->verificaOrdensGadoCategoria(cn("EXIGE_ORDEM_COMPRA_ANIMAIS") == 1);

    // A total of exactly 0 passes; a discount larger than the goods and services is the usual way
    // below it.
    if (campo(d, "VALOR_TOTAL").AsDecimal() < rtl::Decimal())
        Recusa(u8("O valor total não pode ser negativo! Por favor, verifique se já foi informado o valor total dos Produtos ou dos "
                  "Serviços ou se o valor do desconto não está deixando o total da nota com valor Negativo!"),
               MsgDlgType::mtWarning);

    // The supplier's stamp, where the company's country asks for it.
    if (CODIGO_PAIS_EMPRESA().toString() == QLatin1String("5860") && !vazio(campo(d, "NUMERO_TIMBRADO"))) {
        // A second leitura, local to this block; the outer one and the row read from it remain in
        // use after it.
        Sql leitura(R_ControleTimbrado_SQL, {{"NUMERO_TIMBRADO", campo(d, "NUMERO_TIMBRADO").Value()},
                                             {"CODIGO_FORNECEDOR", campo(d, "CODIGO_FORNECEDOR").Value()},
                                             {"CODIGO_CLIENTE", campo(d, "CODIGO_CLIENTE").Value()}});
        auto& t = leitura.Open();
        if (t.IsEmpty()) Recusa(u8("Número Timbrado inválido ou não cadastrado! Por favor, verifique!"), MsgDlgType::mtError);
        // The stamp's identity and expiry date come from its registration and replace what the
        // note held, so both match the number typed.
        campo(d, "ID_CONTROLE_TIMBRADO").SetValue(t.FieldByName(QStringLiteral("ID_CONTROLE_TIMBRADO")).Value());
        campo(d, "DATA_VALIDADE").SetValue(t.FieldByName(QStringLiteral("DATA_VALIDADE")).Value());
    }

    // The expense contract's instalment.
    if (tela) tela->verificaVencimentoContrato();

    // The category open to the user.
    if (temCategoria && (cn("ATIVA") != 1 || cn("PERMITIDA") != 1))
        Recusa(u8("Usuário não possui permissão para a Categoria escolhida! Por favor, verifique!"), MsgDlgType::mtError);

    // A note shown as closed skips the reception date and the freight towns.
    if (naoFechada) {
        // The entry date follows the physical reception of the goods.
        if (cn("POSSUI_RECEPCAO_FISICA") == 1) {
            Sql leitura(R_RecepcaoFisica_SQL, {{"NOTA_ENTRADA", campo(d, "NOTA_ENTRADA").Value()},
                                               {"SERIE", campo(d, "SERIE").Value()},
                                               {"CODIGO_EMPRESA", campo(d, "CODIGO_EMPRESA").Value()},
                                               {"CODIGO_FORNECEDOR", campo(d, "CODIGO_FORNECEDOR").Value()}});
            auto& r = leitura.Open();
            const QDate recepcao = r.IsEmpty() ? QDate() : r.FieldByName(QStringLiteral("DATA_RECEPCAO")).AsDate();
            // No reception, or one without a date, leaves the entry date alone, and so does a date
            // that already agrees.
            if (recepcao.isValid() && campo(d, "DATA_ENTRADA").AsDate() != recepcao) {
                const QString dados = u8("Recepção Física no. ") + r.FieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).AsString() +
                                      u8(" feita na data: ") + recepcao.toString(QStringLiteral("dd/MM/yyyy"));
                // With the reception on 8 March, an issue date of 10 March is refused outright,
                // since changing the entry date would not mend it. An issue date of 5 March with
                // entry on 10 March goes on to the question below.
                if (!campo(d, "DATA_EMISSAO").IsNull() && campo(d, "DATA_EMISSAO").AsDate() > recepcao)
                    Recusa(u8("Atenção! Existem problemas com a Data Emissão e Entrada da Nota. A Data Emissão da Nota está maior que a Data "
                              "da Recepção Física das mercadorias! ") +
                               dados + u8("! Verifique!"),
                           MsgDlgType::mtWarning);
                // Any answer but Yes aborts the post and the note stays unsaved; going on with the
                // differing date is not offered.
                if (MessageDlg(u8("Atenção! A Data Entrada da Nota está diferente da Data da Recepção Física das mercadorias! ") + dados +
                                   u8("! Deseja atualizar a Data Entrada da Nota? (S/N)"),
                               MsgDlgType::mtInformation, mbYes | mbNo) != mrYes)
                    rtl::Abort();
                // Stored as midnight of the reception's day, since the reception was compared as a
                // date without time.
                campo(d, "DATA_ENTRADA").SetValue(QDateTime(recepcao, QTime(0, 0)));
            }
        }
        // Freight documents name where the goods went from and to.
        const QString modelo = campo(d, "CODIGO_MODELO_DOCUMENTO").AsString().trimmed();
        // Asked of a new note and of one that was not "F" when it was read. The model is compared
        // as trimmed text.
        if ((modelo == QLatin1String("57") || modelo == QLatin1String("63") || modelo == QLatin1String("67")) &&
            (nova || campo(d, "SITUACAO").OldAsString() != QLatin1String("F"))) {
            if (vazio(campo(d, "ORIGEM_FRETE")))
                Recusa(u8("Atenção! Para os Modelos Documento 57, 63 e 67 é obrigatório informar o campo Município Origem. Por favor, verifique!"),
                       MsgDlgType::mtError);
            if (vazio(campo(d, "DESTINO_FRETE")))
                Recusa(u8("Atenção! Para os Modelos Documento 57, 63 e 67 é obrigatório informar o campo Município Destino. Por favor, verifique!"),
                       MsgDlgType::mtError);
        }
    }

    // Closing a note of equipment: every cost line names its asset, fuel lines their figures.
    if (fechando) {
        // One statement counts the cost lines that lack data. Lines without an asset are reported
        // first, so a note with both gaps shows the fleet message on the next attempt.
        Sql leitura(R_DistribuicaoFechamento_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", campo(d, "SEQUENCIAL_NOTA_ENTRADA").Value()}});
        auto& l = leitura.Open();
        const QString crlf = QStringLiteral("\r\n");
        if (l.FieldByName(QStringLiteral("SEM_BEM")).AsInteger() > 0)
            Recusa(u8("Atenção! Na Distribuição Financeira, o Patrimônio não foi informado!") + crlf + u8("Por favor, verifique!"),
                   MsgDlgType::mtError);
        if (l.FieldByName(QStringLiteral("SEM_FROTA")).AsInteger() > 0)
            Recusa(u8("Atenção! Na Distribuição Financeira, Favor informar em Frotas - Quantidade e KM Atual !") + crlf +
                       u8("Por favor, verifique!"),
                   MsgDlgType::mtError);
    }
}

// ---- After a post, inside the save's transaction.

void TF_Nota_Entrada_Novo::Q_Nota_EntradaAfterPost(DataSet& d) {
    // Once stored with them, the note keeps its category and company: their edits and search
    // buttons are closed and greyed. B_NovoClick opens the company again for the next new note.
    if (auto* tela = Detalhe()) {
        if (!campo(d, "SEQUENCIAL_CATEGORIA_ENTRADA").IsNull()) {
            tela->DBEdit28->setEnabled(false);
            SetColor(tela->DBEdit28, clMenu());
            tela->b_categoria->setEnabled(false);
        }
        if (!campo(d, "CODIGO_EMPRESA").IsNull()) {
            tela->DBEdit5->setEnabled(false);
            SetColor(tela->DBEdit5, clMenu());
            tela->b_empresa->setEnabled(false);
        }
    }
    // A closed note that the company does not print itself, entered against an occurrence report,
    // runs the report's update. It uses the save's transaction, so a rollback takes it back with
    // the note.
    if (campo(d, "DESCRICAO_SITUACAO").AsString() == QLatin1String("FECHADA") && campo(d, "IMPRIME_NOTA").AsInteger() == 0 &&
        !campo(d, "ID_BOLETIM_OCORRENCIA_DEV").IsNull())
        Sql(R_BoletimFaturado_SQL, {{"id_boletim_ocorrencia_dev", campo(d, "ID_BOLETIM_OCORRENCIA_DEV").Value()}}).Exec();
    // A parameter query that is closed or empty counts as "console not in use".
    const bool console = Q_NotaEntradaParametro->Active() && !Q_NotaEntradaParametro->IsEmpty() &&
                         Q_NotaEntradaParametro->FieldByName(QStringLiteral("UTILIZA_CONSOLE_DIVERGENCIA")).AsInteger() == 1;
    // The link to an occurrence needs both the number and the series of the complement; one of
    // them blank is enough to undo it. This runs after each post that meets the condition, not
    // just when a field was emptied.
    if (console && (vazio(campo(d, "NOTA_COMPLEMENTO")) || vazio(campo(d, "SERIE_COMPLEMENTO"))))
        Sql(DesvincularOcorrencia_SQL, {{"p_sequencial_nota_entrada", campo(d, "SEQUENCIAL_NOTA_ENTRADA").Value()}}).Exec();
}

void TF_Nota_Entrada_Novo::Q_Nota_EntradaBeforeDelete(DataSet& d) {
    // Asked before the row goes: a count above 0 refuses the deletion, and the user has to delete
    // the purchase order first. The test goes by the note's own key, so it can be made for a note
    // without number or party.
    if (Sql(R_OrdemEntregueDaNota_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", campo(d, "SEQUENCIAL_NOTA_ENTRADA").Value()}}).Value().toLongLong() > 0)
        Recusa(u8("NÃO FOI POSSÍVEL EXCLUIR A NOTA PORQUE POSSUI ORDEM DE COMPRA. EXCLUA A ORDEM DE COMPRA ANTES DE EXCLUIR A NOTA"),
               MsgDlgType::mtError);
}

}  // namespace purchase
