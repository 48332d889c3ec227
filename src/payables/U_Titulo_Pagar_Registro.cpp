// The payable record's rules: the filter built at every opening, the defaults of a new title,
// the checks before a title is posted, and the change of an existing title.
#include <QPointer>

#include "frame/U_VELMO.h"
#include "frame/U_VELMO_SQL.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_SQL.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Format.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"

namespace payables {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::DataSetState;
using platform::db::Sql;

namespace {

// Shared by the whole process and not an owner. QPointer turns null when the dataset is destroyed,
// so a note screen that has closed leaves no dangling header behind.
QPointer<DataSet> notaDoTitulo;

QString texto(const char* t) { return QString::fromUtf8(t); }
platform::db::Field& campo(DataSet& d, const char* nome) { return d.FieldByName(QString::fromLatin1(nome)); }
// Blanks count as empty, but a stored 0 reads as "0" and counts as filled.
bool vazio(const platform::db::Field& f) { return f.IsNull() || f.AsString().trimmed().isEmpty(); }
// Null becomes 0, and so does text that is not a number. Callers therefore treat 0 and "not given"
// alike.
qint64 inteiro(const QVariant& v) { return v.isNull() ? 0 : v.toLongLong(); }

// Every block that BeforeOpen can switch on must be listed here. One left out would not be
// switched off at the next opening and would go on filtering with old criteria.
const QStringList kBlocos = {QStringLiteral("CRITERIO-A"), QStringLiteral("CRITERIO-B"), QStringLiteral("CRITERIO-C"),
                             QStringLiteral("CRITERIO-D"), QStringLiteral("CRITERIO-E"), QStringLiteral("CRITERIO-F"),
                             QStringLiteral("CRITERIO-U"), QStringLiteral("CRITERIO-U2"), QStringLiteral("CRITERIO-01")};

// Species key, code and description into the record; an empty row clears them to 0 and empty.
void escreveEspecie(DataSet& d, platform::db::Query* especie) {
    // Fields are taken by position, so a species query passed here must select key, code and
    // description in that order.
    const bool tem = especie && !especie->IsEmpty();
    campo(d, "SEQUENCIAL_ESPECIE_TITULO").SetValue(tem ? especie->Fields(0).Value() : QVariant(0));
    campo(d, "CODIGO_ESPECIE").SetValue(tem ? especie->Fields(1).Value() : QVariant(QString()));
    campo(d, "DESCRICAO_ESPECIE_TITULO").SetValue(tem ? especie->Fields(2).Value() : QVariant(QString()));
}

// The two species queries that take a user get the name in upper case; other queries here receive
// it trimmed but with its case unchanged.
QString usuarioMaiusculo() { return velmo::RetornaUsuario().trimmed().toUpper(); }

}  // namespace

DataSet* NotaEntradaDoTitulo() { return notaDoTitulo.data(); }
void DefineNotaEntradaDoTitulo(DataSet* cabecalho) { notaDoTitulo = cabecalho; }

namespace {
// A static inside the function is built on first use, so the reader can be set at any moment of
// start-up, whatever the order in which files initialise.
std::function<AcaoNotaEntrada()>& leituraAcaoNota() {
    static std::function<AcaoNotaEntrada()> leitura;
    return leitura;
}
}  // namespace

void DefineAcaoNotaEntrada(std::function<AcaoNotaEntrada()> leitura) { leituraAcaoNota() = std::move(leitura); }
// The reader is called anew at each request, so the answer follows the note's present state.
// Without a reader the result is a default AcaoNotaEntrada.
AcaoNotaEntrada AcaoNotaEntradaDoTitulo() { return leituraAcaoNota() ? leituraAcaoNota()() : AcaoNotaEntrada{}; }

bool TF_Titulo_Pagar::SomenteTitulosProprios() {
    Sql q(Q_FuncionarioTituloPagar_SQL, {{QStringLiteral("USUARIO"), velmo::RetornaUsuario().trimmed()}});
    auto& r = q.Open();
    // Falls on the restrictive side: a user without a row, or with null or 0 in it, sees just his
    // own titles. Any other number lifts the limit.
    return r.IsEmpty() || r.Fields(0).IsNull() || r.Fields(0).AsInteger() == 0;
}

int TF_Titulo_Pagar::DiasEmissaoTituloAvulso() {
    const QVariant v = Sql(texto(Q_DiasEmissaoTituloAvulso_SQL)).Value();
    // Goes through Decimal so that a parameter delivered as "5.00" becomes 5, which a plain
    // integer conversion of the text would reject. Null gives 0, which turns the issue date window
    // off.
    return v.isNull() ? 0 : int(rtl::Decimal::fromString(v.toString()).toInt64());
}

bool TF_Titulo_Pagar::habilitarDataEmissao(DataSet& ds) {
    // The tests run from cheap to costly, so the parameter is queried only for a new title whose
    // origin starts with D.
    return ds.State() == DataSetState::Insert && campo(ds, "ORIGEM").AsString().startsWith(u'D') && DiasEmissaoTituloAvulso() > 0;
}

// The window is the server's day and the N days before it, both included.
bool TF_Titulo_Pagar::ValidaDataEmissao(DataSet& ds) {
    // Titles outside the rule pass unchecked, among them every existing title, since the rule
    // needs the insert state.
    if (!habilitarDataEmissao(ds)) return true;
    const int dias = DiasEmissaoTituloAvulso();
    const QDate hoje = velmo::RetornaDataServidor().date();
    // With 5 days and a server date of the 10th, the 5th to the 10th are accepted, while the 4th
    // and the 11th are refused. An empty date is invalid and refused too.
    const QDate inicio = hoje.addDays(-dias);
    const QDate emissao = campo(ds, "DATA_EMISSAO").AsDate();
    if (emissao.isValid() && emissao >= inicio && emissao <= hoje) {
        // Once accepted, the date is locked on the screen, so it cannot be moved out of the window
        // afterwards.
        if (Detalhe) {
            Detalhe->DBEdit_Emissao->setEnabled(false);
            SetColor(Detalhe->DBEdit_Emissao, clBtnFace());
        }
        return true;
    }
    MessageBox(QStringLiteral("Data de Emissão não permitida!\r Informe uma data entre ") + rtl::FormatDateTime(QStringLiteral("dd/mm/yyyy"), inicio) +
                   QStringLiteral(" e ") + rtl::FormatDateTime(QStringLiteral("dd/mm/yyyy"), hoje),
               QStringLiteral("Atenção"), MB_OK | MB_ICONWARNING);
    return false;
}

void TF_Titulo_Pagar::AtualizaTipoDesconto() {
    DataSet& d = *Q_TituloPagar;
    // Just "%" gives P; any other text, an empty one included, gives V.
    campo(d, "TIPO_DESCONTO").SetValue(campo(d, "DESC_TIPO_DESCONTO").AsString() == QLatin1String("%") ? QStringLiteral("P") : QStringLiteral("V"));
}

void TF_Titulo_Pagar::Q_TituloPagarBeforeOpen(DataSet&) {
    platform::db::Query& q = *Q_TituloPagar;
    // The values go through the text changes by name.
    const qint64 chave = inteiro(q.ParamByName(QStringLiteral("CHAVE")).value());
    // A null or missing company becomes 0, which below means no company filter.
    const qint64 empresa = inteiro(q.ParamByName(QStringLiteral("EMPRESA")).value());
    const QString estados = q.ParamByName(QStringLiteral("ABERTO")).value().toString() +
                            QLatin1Char('|') + q.ParamByName(QStringLiteral("LIQUIDADO")).value().toString() +
                            QLatin1Char('|') + q.ParamByName(QStringLiteral("VENCIDO")).value().toString();
    // 1. Every block off.
    velmo::HabilitaBlocoSQL(q, kBlocos, false);
    // 2. The server's day and the database user.
    q.ParamByName(QStringLiteral("HOJE")).setAsDate(velmo::RetornaDataServidor().date());
    q.ParamByName(QStringLiteral("USUARIO")).setValue(velmo::RetornaUsuario().trimmed());
    // 3. Own titles, allowed species, one company.
    QStringList liga = {QStringLiteral("CRITERIO-U2")};
    // These restrictions are added before the key is looked at, so they also hold when one title
    // is opened by its key. A title the user may not see then gives an empty result.
    if (SomenteTitulosProprios()) liga << QStringLiteral("CRITERIO-U");
    if (empresa != 0) liga << QStringLiteral("CRITERIO-E");
    // 4. One title whatever its state, or the state blocks.
    if (chave != 0) {
        liga << QStringLiteral("CRITERIO-01");
    } else {
        // The key is ABERTO, LIQUIDADO and VENCIDO in that order. Open alone is "S|N|N" and turns
        // on CRITERIO-A and CRITERIO-B; overdue alone is "N|N|S" and turns on CRITERIO-A and
        // CRITERIO-C.
        static const QHash<QString, QStringList> porEstado = {
            {QStringLiteral("S|N|N"), {QStringLiteral("CRITERIO-A"), QStringLiteral("CRITERIO-B")}},
            {QStringLiteral("S|S|N"), {QStringLiteral("CRITERIO-F")}},
            {QStringLiteral("S|N|S"), {QStringLiteral("CRITERIO-A")}},
            {QStringLiteral("N|S|N"), {QStringLiteral("CRITERIO-D")}},
            {QStringLiteral("N|S|S"), {QStringLiteral("CRITERIO-C")}},
            {QStringLiteral("N|N|S"), {QStringLiteral("CRITERIO-A"), QStringLiteral("CRITERIO-C")}}};
        // A combination not in the table, such as "S|S|S" or "N|N|N", yields an empty list, so no
        // state block is added.
        liga << porEstado.value(estados);
    }
    velmo::HabilitaBlocoSQL(q, liga, true);
}

// Runs in layers, and the order decides who wins: general defaults first, then the values of an
// open note, then those of a return. A default moved below the note step would overwrite what the
// note supplied, for example origin D over M.
void TF_Titulo_Pagar::Q_TituloPagarAfterInsert(DataSet& d) {
    // 1. The key.
    chaveNova_ = velmo::RetornaSequencia(QStringLiteral("velmo_fin.sq_titulo_pagar"));
    campo(d, "SEQUENCIAL_TITULO_PAGAR").SetValue(chaveNova_);
    campo(d, "PARCELA").SetValue(1);
    // 2. The company of the company list's current row, else the session's.
    const QVariant sessao = velmo::RetornaEmpresa();
    // A closed or empty company list, or a row with code 0, counts as no choice and leads to the
    // session's company.
    const qint64 daLista = Q_Empresa->Active() && !Q_Empresa->IsEmpty() ? inteiro(Q_Empresa->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()) : 0;
    const QVariant empresa = daLista != 0 ? QVariant(daLista) : sessao;
    const auto razaoEmpresa = [](const QVariant& codigo) {
        return velmo::RetornaValorCampo(QStringLiteral("VELMO_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_EMPRESA"), {}, codigo);
    };
    campo(d, "CODIGO_EMPRESA").SetValue(empresa);
    campo(d, "RAZAO_SOCIAL_EMPRESA").SetValue(razaoEmpresa(empresa));
    // 3. The collecting company of the session company's parameters, else the session's.
    QVariant local = Sql(Q_EmpresaLocalTitPagar_SQL, {{QStringLiteral("CODIGO_EMPRESA"), sessao}}).Value();
    // Covers both a company without parameters and a parameter left null.
    if (local.isNull()) local = sessao;
    campo(d, "CODIGO_EMPRESA_LOCAL").SetValue(local);
    campo(d, "RAZAO_SOCIAL_LOCAL").SetValue(razaoEmpresa(local));
    // 4. Creator, origin, modality.
    const QString usuario = velmo::RetornaUsuario();
    campo(d, "CODIGO_USUARIO").SetValue(velmo::RetornaCodigoUsuario());
    campo(d, "ORIGEM").SetValue(QStringLiteral("D"));
    campo(d, "USUARIO_CRIACAO").SetValue(usuario);
    campo(d, "MODALIDADE_PAGAMENTO").SetValue(QStringLiteral("00"));
    // 5. Amounts at zero, discount as a percentage.
    for (const char* n : {"VALOR", "VALOR_PAGO", "VALOR_LIQUIDO", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA", "MORA_DIARIA",
                          "JUROS_MULTA", "JUROS_MORA", "DESCONTO_DIARIO", "VALOR_JUROS", "VALOR_CARTEIRA", "TAXA_BOLETO",
                          "VALOR_FECHAMENTO_CAMBIO"})
        campo(d, n).SetValue(0);
    campo(d, "TIPO_DESCONTO").SetValue(QStringLiteral("P"));
    // Has to agree with TIPO_DESCONTO above, because AtualizaTipoDesconto derives that code again
    // from this sign at every post.
    campo(d, "DESC_TIPO_DESCONTO").SetValue(QStringLiteral("%"));
    // 6. The first species the user may use: "DUP", else "TIT", else any.
    {
        Sql especie(Q_EspecieUsuario_SQL, {{QStringLiteral("USUARIO"), usuarioMaiusculo()}});
        // A user without any species gets key 0 and empty texts instead of values left over from
        // elsewhere.
        escreveEspecie(d, &especie.Open());
    }
    // 7. The company's currency.
    {
        Sql indice(Q_IndiceEmpresa_SQL, {{QStringLiteral("CODIGO_EMPRESA"), empresa}});
        auto& r = indice.Open();
        // Without a currency row both fields are set to null and the insert goes on.
        campo(d, "CODIGO_INDICE").SetValue(r.IsEmpty() ? QVariant() : r.Fields(0).Value());
        campo(d, "DESCRICAO_INDICE").SetValue(r.IsEmpty() ? QVariant() : r.Fields(1).Value());
    }
    // 8. The other amounts display as the value does.
    for (const char* n : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO"}) campo(d, n).DisplayFormat = campo(d, "VALOR").DisplayFormat;
    // 9. From the header of the note being edited.
    if (DataSet* nota = NotaEntradaDoTitulo(); nota && nota->Active()) tituloDaNota(d, *nota);
    // 10. Issued today, by the server's day.
    campo(d, "DATA_EMISSAO").SetValue(QDateTime(velmo::RetornaDataServidor().date(), QTime()));

    // The rest applies to a return alone and replaces company, supplier and amount, whatever a
    // note has supplied. The collecting company set above is kept.
    if (utiliza_devolucao != 1) return;
    campo(d, "CODIGO_EMPRESA").SetValue(v_EmpresaDevolucao);
    campo(d, "RAZAO_SOCIAL_EMPRESA").SetValue(razaoEmpresa(v_EmpresaDevolucao));
    campo(d, "CODIGO_FORNECEDOR").SetValue(v_ClienteDevolucao);
    const QVariant razao = Sql(texto(Q_Fornecedor_SQL)).Bind("codigo_fornecedor", v_ClienteDevolucao).Value();
    // The name goes into both fields: BeforePost refuses a title in which the two are empty.
    campo(d, "RAZAO_SOCIAL").SetValue(razao);
    campo(d, "RAZAO_SOCIAL_FORNECEDOR").SetValue(razao);
    campo(d, "VALOR").SetValue(v_ValorDevolucao);
    // Switches off the commands for a new title in the list and in the detail. They are a mix of
    // widgets and actions, which share no common setEnabled, hence the two casts below.
    for (QObject* o : std::initializer_list<QObject*>{B_Novo, Novo1, Detalhe->B_Novo, Detalhe->Novo1})
        if (auto* w = qobject_cast<QWidget*>(o)) w->setEnabled(false);
        else if (auto* a = qobject_cast<QAction*>(o)) a->setEnabled(false);
}

void TF_Titulo_Pagar::tituloDaNota(DataSet& d, DataSet& nota) {
    const auto daNota = [&nota](const char* n) { return nota.FieldByName(QString::fromLatin1(n)).Value(); };
    campo(d, "SEQUENCIAL_NOTA_ENTRADA").SetValue(daNota("SEQUENCIAL_NOTA_ENTRADA"));
    campo(d, "CODIGO_EMPRESA").SetValue(daNota("CODIGO_EMPRESA"));
    const QVariant fornecedor = daNota("CODIGO_FORNECEDOR");
    // A title has one party here: the supplier when its code is neither null nor 0, otherwise the
    // note's client.
    if (!fornecedor.isNull() && inteiro(fornecedor) != 0) campo(d, "CODIGO_FORNECEDOR").SetValue(fornecedor);
    else campo(d, "CODIGO_CLIENTE").SetValue(daNota("CODIGO_CLIENTE"));
    campo(d, "ORIGEM").SetValue(QStringLiteral("M"));
    campo(d, "VALOR").SetValue(daNota("VALOR_TOTAL"));
    const QVariant numero = daNota("NOTA_ENTRADA");
    // The same number is stored as text here and as a number in the bank field. A note without a
    // number leaves both null rather than "0".
    campo(d, "NUMERO_TITULO").SetValue(numero.isNull() ? QVariant() : QVariant(QString::number(numero.toLongLong())));
    campo(d, "NUMERO_TITULO_BANCO").SetValue(numero.isNull() ? QVariant() : QVariant(numero.toLongLong()));
    // Note headers can carry the category under either of two names. FindField is used because a
    // missing field is expected here; with neither present the species query gets a null category.
    const platform::db::Field* categoria = nota.FindField(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"));
    if (!categoria) categoria = nota.FindField(QStringLiteral("ID_CATEGORIA_NOTA_ENTRADA"));
    Sql especie(Q_EspecieNota_SQL, {{QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"), categoria ? categoria->Value() : QVariant()},
                                    {QStringLiteral("CODIGO_EMPRESA"), daNota("CODIGO_EMPRESA")}});
    auto& e = especie.Open();
    if (!e.IsEmpty()) {
        escreveEspecie(d, &e);
    } else {
        // The species named by the note's own code: its key only.
        const QVariant chave = Sql(Q_EspeciePorCodigo_SQL, {{QStringLiteral("CODIGO_ESPECIE"), daNota("ESPECIE")}}).Value();
        if (!chave.isNull()) campo(d, "SEQUENCIAL_ESPECIE_TITULO").SetValue(chave);
    }
    const QVariant razao = velmo::RetornaValorCampo(QStringLiteral("VELMO_MAT.FORNECEDOR"), QStringLiteral("RAZAO_SOCIAL"),
                                                    QStringLiteral("CODIGO_FORNECEDOR"), {}, campo(d, "CODIGO_FORNECEDOR").Value());
    // Written last, from the supplier code now in the record, so the names match the party taken
    // from the note.
    campo(d, "RAZAO_SOCIAL_FORNECEDOR").SetValue(razao);
    campo(d, "RAZAO_SOCIAL").SetValue(razao);
}

// Each refusal shows its message and aborts; the record keeps the input and stays in edit.
void TF_Titulo_Pagar::Q_TituloPagarBeforePost(DataSet& d) {
    // The stored favoured party is compared further down only for existing titles, so the state is
    // noted at the start.
    const bool inserindo = d.State() == DataSetState::Insert;
    const QVariant chave = campo(d, "SEQUENCIAL_TITULO_PAGAR").Value();
    // 1.
    if (vazio(campo(d, "MODALIDADE_PAGAMENTO"))) campo(d, "MODALIDADE_PAGAMENTO").SetValue(QStringLiteral("00"));
    // 2. A supplier whose name the record holds; a typed code that no supplier has is refused too.
    if (vazio(campo(d, "RAZAO_SOCIAL_FORNECEDOR")) && vazio(campo(d, "RAZAO_SOCIAL")))
        Recusa(QStringLiteral("Fornecedor inexistente ou inativo!"), MsgDlgType::mtError);
    // Read once and used by the supplier, contract and account checks below. A null code is
    // accepted here only if the title names a client.
    const QVariant fornecedor = campo(d, "CODIGO_FORNECEDOR").Value();
    if (vazio(campo(d, "CODIGO_CLIENTE")) &&
        (fornecedor.isNull() || Sql(texto(Q_Fornecedor_SQL)).Bind("codigo_fornecedor", fornecedor).Value().isNull()))
        Recusa(QStringLiteral("Fornecedor não cadastrado! Informe um fornecedor válido."), MsgDlgType::mtError);
    // 3. The species by its code.
    if (!vazio(campo(d, "CODIGO_ESPECIE")))
        campo(d, "SEQUENCIAL_ESPECIE_TITULO").SetValue(
            Sql(Q_EspeciePorCodigo_SQL, {{QStringLiteral("CODIGO_ESPECIE"), campo(d, "CODIGO_ESPECIE").AsString()}}).Value());
    // 4.
    campo(d, "FAVORECIDO").SetValue(Sql(Q_DescricaoTitulo_SQL, {{QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave}}).Value());
    // 5. An enrolment of the title's own company.
    if (campo(d, "ORIGEM").AsString() == QLatin1String("C")) {
        // The enrolment number is typed as text in DOCUMENTO. Anything but a whole number, such as
        // "12/3", leaves ok false and is refused without running the query.
        bool ok = false;
        const qint64 matricula = campo(d, "DOCUMENTO").AsString().trimmed().toLongLong(&ok);
        Sql m(Q_MatriculaEmpresa_SQL, {{QStringLiteral("ID_MATRICULA"), ok ? QVariant(matricula) : QVariant()},
                                       {QStringLiteral("CODIGO_EMPRESA"), campo(d, "CODIGO_EMPRESA").Value()}});
        if (!ok || m.Open().IsEmpty())
            Recusa(QStringLiteral("A matrícula informada não pertence a mesma empresa do título!"), MsgDlgType::mtError);
    }
    // 6. A due date far ahead of the issue, when the title is distributed.
    if (Detalhe && Detalhe->Q_Custo_Titulo_Pagar->Active() && !Detalhe->Q_Custo_Titulo_Pagar->IsEmpty()) {
        // A limit of 0 or null switches the notice off. It comes from the collecting company's
        // parameters, not from those of the title's company.
        const qint64 limite = inteiro(Sql(Q_ParametroVencimentoFuturo_SQL, {{QStringLiteral("CODIGO_EMPRESA"), campo(d, "CODIGO_EMPRESA_LOCAL").Value()}}).Value());
        const QDate emissao = campo(d, "DATA_EMISSAO").AsDate(), vencimento = campo(d, "DATA_VENCIMENTO").AsDate();
        // With a limit of 90 and issue on 1 January of a common year, 1 April is exactly 90 days
        // away and passes in silence; 2 April brings the message. It only informs, and the post
        // goes on.
        if (limite > 0 && emissao.isValid() && vencimento.isValid() && limite < emissao.daysTo(vencimento))
            MessageDlg(QStringLiteral("Data vencimento maior que ") + QString::number(limite) + QStringLiteral(" dias!"),
                       MsgDlgType::mtInformation, mbOK);
    }
    // 7. An active supplier and entity.
    if (!fornecedor.isNull()) {
        Sql s(Q_FornecedorSituacao_SQL, {{QStringLiteral("CODIGO_FORNECEDOR"), fornecedor}});
        auto& r = s.Open();
        // A supplier without a row here has no status to judge and passes. The entity is asked
        // about only when the supplier has one.
        if (!r.IsEmpty()) {
            if (r.Fields(0).AsString() == QLatin1String("I"))
                Recusa(QStringLiteral("ATENÇÃO: Este fornecedor está inativo !"), MsgDlgType::mtError);
            if (!r.Fields(1).IsNull() && velmo::EntidadeAtiva(r.Fields(1).AsInteger()) == 0)
                Recusa(QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
                       MsgDlgType::mtError);
        }
    }
    // 8. A contract title names a contract of this supplier (or of none).
    if (campo(d, "ORIGEM").AsString() == QLatin1String("T") && inteiro(campo(d, "CONTRATO_CAMBIO").Value()) == 0 &&
        inteiro(campo(d, "ID_CONTRATO_CAMBIO").Value()) == 0) {
        // Exchange contracts under either field exempt a title from this check. For the others 0
        // and null both mean that no contract was given.
        const qint64 contrato = inteiro(campo(d, "ID_CONTRATO").Value());
        if (contrato == 0) Recusa(QStringLiteral("É necessário informar o contrato !"), MsgDlgType::mtWarning);
        if (inteiro(Sql(Q_ContratoFornecedor_SQL, {{QStringLiteral("ID_CONTRATO"), contrato}, {QStringLiteral("CODIGO_FORNECEDOR"), fornecedor}}).Value()) == 0)
            Recusa(QStringLiteral("Este contrato não pertence a este fornecedor !"), MsgDlgType::mtWarning);
    }
    // 9. The rebate is what the title's occurrences make up.
    Q_Ocorrencias->Close();
    Q_Ocorrencias->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setValue(chave);
    Q_Ocorrencias->Open();
    // The query is closed and opened again so that occurrences added since the last post are
    // counted. No row means a rebate of 0.
    const rtl::Decimal abatimento = Q_Ocorrencias->IsEmpty() ? rtl::Decimal(0) : Q_Ocorrencias->Fields(0).AsDecimal();
    // A rebate typed by hand does not survive: with 50 in the field and 30 from the occurrences,
    // 30 is stored. An equal amount is not written again, but a null one is replaced, even by 0.
    if (campo(d, "ABATIMENTO").IsNull() || campo(d, "ABATIMENTO").AsDecimal() != abatimento) campo(d, "ABATIMENTO").SetAsDecimal(abatimento);
    // 10. Companies the user may use.
    const auto permitida = [this](const QVariant& empresa) {
        // The query is reopened for each company tested, since it serves both the title's company
        // and the collecting one.
        Q_ValidaEmpresa->Close();
        Q_ValidaEmpresa->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
        Q_ValidaEmpresa->Open();
        return Q_ValidaEmpresa->Fields(0).AsInteger() > 0;
    };
    if (!permitida(campo(d, "CODIGO_EMPRESA").Value()))
        Recusa(QStringLiteral("Empresa não permitida para este usuário! "), MsgDlgType::mtError);
    if (!permitida(campo(d, "CODIGO_EMPRESA_LOCAL").Value()))
        Recusa(QStringLiteral("Local de Cobrança não permitido para este usuário! "), MsgDlgType::mtError);
    // 11. A discount needs its last day.
    if (!campo(d, "DESCONTO").IsNull() && campo(d, "DESCONTO").AsDecimal() != rtl::Decimal(0) && campo(d, "DATA_DESCONTO").IsNull())
        Recusa(QStringLiteral("Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. Por favor, verifique!"),
               MsgDlgType::mtError, Detalhe ? Detalhe->NaFrente(Detalhe->DBEdit_DataDesconto) : nullptr);
    // 12. A species the user may use.
    if (inteiro(Sql(Q_EspeciePermitida_SQL, {{QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"), campo(d, "SEQUENCIAL_ESPECIE_TITULO").Value()},
                                            {QStringLiteral("USUARIO"), usuarioMaiusculo()}}).Value()) == 0)
        Recusa(QStringLiteral("Espécie de título não permitida para o usuário! Por favor, verifique!"), MsgDlgType::mtError,
               Detalhe ? Detalhe->NaFrente(Detalhe->DBEdit_Especie) : nullptr);
    // 13., 14.
    AtualizaTipoDesconto();
    // ValidaDataEmissao has already shown its message, so the abort adds none. It comes late
    // because acceptance locks the date field.
    if (!ValidaDataEmissao(d)) rtl::Abort();
    // 15. The favoured party's account; an approved title keeps its favoured party.
    const qint64 favorecido = inteiro(campo(d, "CODIGO_FAVORECIDO").Value());
    // Without a favoured party there can be no account of his, so an old one is removed.
    if (favorecido <= 0) {
        campo(d, "ID_CONTA_CORRENTE_ENTIDADE").Clear();
    } else {
        // Looked up at every post, so the account follows a changed party instead of staying with
        // the former one.
        campo(d, "ID_CONTA_CORRENTE_ENTIDADE").SetValue(
            Sql(Q_ContaFavorecido_SQL, {{QStringLiteral("CODIGO_FORNECEDOR"), fornecedor}, {QStringLiteral("CODIGO_FAVORECIDO"), favorecido}}).Value());
        // A new title has no stored row to compare with.
        if (!inserindo) {
            Sql g(Q_TituloGravado_SQL, {{QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave}});
            auto& r = g.Open();
            // The refusal needs a different party, approval switched on, a title that requires it
            // and status A, all together. With 10 stored, posting 10 again passes; posting 12 on
            // such a title is refused.
            if (!r.IsEmpty() && inteiro(r.FieldByName(QStringLiteral("CODIGO_FAVORECIDO")).Value()) != favorecido &&
                velmo::RetornaConfig(QStringLiteral("APROVACAO_PAGAMENTO")).toInt() == 1 &&
                r.FieldByName(QStringLiteral("SITUACAO_APROVACAO")).AsString() == QLatin1String("A") &&
                r.FieldByName(QStringLiteral("NECESSITA_APROVACAO")).AsInteger() == 1)
                Recusa(QStringLiteral("Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário desfaça o processo de aprovação!"),
                       MsgDlgType::mtError);
        }
    }
    // What the table needs: an amount and a due date.
    if (campo(d, "VALOR").IsNull() || campo(d, "VALOR").AsDecimal() <= rtl::Decimal(0))
        Recusa(QStringLiteral("Informe o valor do título!"), MsgDlgType::mtError, Detalhe ? Detalhe->NaFrente(Detalhe->DBEdit_Valor) : nullptr);
    // Tested at the end, so a title that also breaks an earlier rule shows that message first.
    if (campo(d, "DATA_VENCIMENTO").IsNull())
        Recusa(QStringLiteral("Informe o vencimento do título!"), MsgDlgType::mtError, Detalhe ? Detalhe->NaFrente(Detalhe->DBEdit_Vencimento) : nullptr);
}

void TF_Titulo_Pagar::Q_TituloPagarAfterPost(DataSet& d) {
    // The lock depends on the replication setting being 1 and on a company in the record.
    if (Detalhe && velmo::RetornaConfig(QStringLiteral("utiliza_replicacao_dados")).toInt() == 1 && !campo(d, "CODIGO_EMPRESA").IsNull()) {
        // The company of a replicated title stays as stored.
        if (auto* e = Detalhe->findChild<platform::ui::DBEdit*>(QStringLiteral("DBEdit_Empresa"))) {
            // The control is found by its object name; if it is renamed, the search returns null
            // and the field simply stays open.
            e->SetReadOnly(true);
            SetColor(e, clBtnFace());
        }
    }
    AjustaOrigens();
}

void TF_Titulo_Pagar::Q_TituloPagarAfterEdit(DataSet& d) {
    campo(d, "VALOR_LIQUIDO").DisplayFormat = QStringLiteral("##,###,##0.00");
    AjustaOrigens();
    // The list may have been read long ago, so the stored row is fetched when editing begins.
    // Without this, a post could write back an old status or due date.
    Sql g(Q_TituloGravado_SQL, {{QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), campo(d, "SEQUENCIAL_TITULO_PAGAR").Value()}});
    auto& r = g.Open();
    // A title with no stored row keeps the values it has.
    if (r.IsEmpty()) return;
    // Only what changed since the list was read, so a title only looked at stays unchanged.
    for (const char* n : {"SITUACAO_APROVACAO", "SITUACAO", "DATA_VENCIMENTO"}) {
        const platform::db::Field& gravado = r.FieldByName(QString::fromLatin1(n));
        platform::db::Field& atual = campo(d, n);
        // Nulls are compared apart from the text, because a null and an empty string can both read
        // as empty. Setting a field marks the record as changed, so equal values are left
        // untouched.
        if (atual.IsNull() != gravado.IsNull() || atual.AsString() != gravado.AsString()) atual.SetValue(gravado.Value());
    }
}

void TF_Titulo_Pagar::Q_TituloPagarAfterScroll(DataSet& d) {
    if (!Detalhe) return;
    // Titles without a sales order get an empty caption and cost no query while the user moves
    // through the list.
    const QVariant ordem = campo(d, "ID_ORDEM_VENDA").Value();
    Detalhe->lblOrdemVenda->SetCaption(ordem.isNull() ? QString()
                                                      : Sql(Q_OrdemVendaTitulo_SQL, {{QStringLiteral("ID_ORDEM_VENDA"), ordem}}).Text());
}

QString TF_Titulo_Pagar_Detalhe::LetrasOrigem() const {
    // The position of a letter is the index of its button. The group with eight buttons has C at
    // index 5, which moves O from 5 to 6 and L from 6 to 7. A change in the buttons must be
    // repeated here, or the wrong origin is shown.
    return RG_Origem->Items().size() == 8 ? QStringLiteral("MTADPCOL") : QStringLiteral("MTADPOL");
}

// Called after posting and after entering edit, so the buttons follow the record's origin.
void TF_Titulo_Pagar::AjustaOrigens() {
    if (!Detalhe) return;
    RadioGroup& rg = *Detalhe->RG_Origem;
    const QString letras = Detalhe->LetrasOrigem();
    const QString origem = Q_TituloPagar->Active() ? campo(*Q_TituloPagar, "ORIGEM").AsString() : QString();
    // Origin D selects index 3 in both layouts. A closed dataset, an empty origin or an unknown
    // letter gives -1, which selects no button.
    rg.SetItemIndex(origem.isEmpty() ? -1 : int(letras.indexOf(origem.at(0))));
    // A title of origin O cannot change its origin. For the others, O and L are shown but cannot
    // be chosen, and A depends on AdiantamentoFornecedorDetalhe.
    rg.setEnabled(origem != QLatin1String("O"));
    rg.SetItemEnabled(int(letras.indexOf(u'O')), false);
    rg.SetItemEnabled(int(letras.indexOf(u'L')), false);
    rg.SetItemEnabled(int(letras.indexOf(u'A')), Detalhe->AdiantamentoFornecedorDetalhe);
}

void TF_Titulo_Pagar::B_AlteraClick(QObject*) {
    if (!Q_TituloPagar->Active() || Q_TituloPagar->IsEmpty()) return;
    DataSet& d = *Q_TituloPagar;
    // The instalment button is disabled after AtivaControles, so that switching the controls on
    // cannot enable it again. The record is opened for change last, once the screen is set.
    const auto editavel = [this] {
        Detalhe->AtivaOuDesativa = true;
        Detalhe->AtivaControles(true);
        Detalhe->b_parcela->setEnabled(false);
        Detalhe->AlteraRegistro(Q_TituloPagar);
    };
    // With neither approval nor sign-off on the title, nothing stands against editing and the
    // company's setting is not read.
    if (inteiro(campo(d, "EXISTE_APROVACAO").Value()) <= 0 && inteiro(campo(d, "EXISTE_VISTO").Value()) <= 0) {
        editavel();
        return;
    }
    Q_BloqueiaAlteracaoTitulo->Close();
    Q_BloqueiaAlteracaoTitulo->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(campo(d, "CODIGO_EMPRESA").Value());
    Q_BloqueiaAlteracaoTitulo->Open();
    // A value other than 0 lets an approved or signed-off title be edited. No row, null or 0 leads
    // to the display below.
    if (!Q_BloqueiaAlteracaoTitulo->IsEmpty() && inteiro(Q_BloqueiaAlteracaoTitulo->Fields(0).Value()) != 0) {
        editavel();
        return;
    }
    // The same screen is shown for reading: controls off and no AlteraRegistro, so the record is
    // not put into edit here. The flag also keeps b_parcelaClick from saving the title.
    Detalhe->AtivaOuDesativa = false;
    Detalhe->AtivaControles(false);
    Detalhe->ShowModal();
}

}  // namespace payables
