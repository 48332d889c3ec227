/*
 * Turns a point-of-sale coupon into the TX2 command text for the document server, sent as an NFC-e
 * or an NF-e, and reads that server's status answer. conectarPDV must come first, as the queries
 * need its connection name; setarParametrosEDocNFCe then loads the parameters and sets the login.
 * gerarTX2NFCe appends header, totals, items, payments and e-mail in order to one list inside the
 * document, and gravarTX2NFCe stores a copy of it. Company, model and environment are kept in
 * members while the text is built, and the payment step depends on the first two.
 */
#include "edoc/U_eDoc_NFCe.h"

#include <QRegularExpression>

#include "edoc/U_eDoc_NFCe_SQL.h"
#include "edoc/U_eDoc_Nativo_TX2.h"
#include "frame/MontagemTela.h"
#include "frame/U_VELMO_Texto.h"
#include "platform/db/Database.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Controls.h"

namespace edoc {

using platform::db::Query;
using platform::db::Sql;

namespace {

const QString kStatusNFCe = QStringLiteral("/VoruzizEROVad/nfce/status");


// Whatever is not teNFCE goes out as an NF-e; the text becomes the header query's PTIPO_ENVIO.
QString tipoEnvioTexto(TTipoEnvioNFCe t) { return t == TTipoEnvioNFCe::teNFCE ? QStringLiteral("NFCE") : QStringLiteral("NFE"); }

// Only the first letter goes to the queries: "Homologação" gives "H", and an unknown, empty
// environment counts as "P".
QString letraAmbiente(const QString& texto) { return texto.isEmpty() ? QStringLiteral("P") : texto.left(1); }

}  // namespace

TeDocNFCe::TeDocNFCe(TPainelEDoc& painel, bool nativo, QObject* dono) : IdHTTP1(dono), painel_(painel), nativo_(nativo) {
    // The queries are only created here; conectarPDV points them at the point-of-sale database
    // later. A query added to this list must be added to the loop there too.
    Q_Parametros_NFCe_DBE = velmo::CriaConsulta(dono, "Q_Parametros_NFCe_DBE", Q_Parametros_NFCe_DBE_SQL);
    Q_existeCST900_NFCe = velmo::CriaConsulta(dono, "Q_existeCST900_NFCe", Q_existeCST900_NFCe_SQL);
    Q_TagsNFCe = velmo::CriaConsulta(dono, "Q_TagsNFCe", Q_TagsNFCe_SQL);
    Q_TagsNFCe_Soma_Totais = velmo::CriaConsulta(dono, "Q_TagsNFCe_Soma_Totais", Q_TagsNFCe_Soma_Totais_SQL);
    Q_TagsNFCeExtra = velmo::CriaConsulta(dono, "Q_TagsNFCeExtra", Q_TagsNFCeExtra_SQL);
    Q_TagsNFCeItem = velmo::CriaConsulta(dono, "Q_TagsNFCeItem", Q_TagsNFCeItem_SQL);
    Q_ParteNFCe = velmo::CriaConsulta(dono, "Q_ParteNFCe", Q_ParteNFCe_SQL);
    Q_Parte_YB = velmo::CriaConsulta(dono, "Q_Parte_YB", Q_Parte_YB_SQL);
    Q_NFCe = velmo::CriaConsulta(dono, "Q_NFCe", Q_NFCe_SQL);
    Q_Cancelamento_NFCe = velmo::CriaConsulta(dono, "Q_Cancelamento_NFCe", Q_Cancelamento_NFCe_SQL);
}

// Closes each query before changing its database, so no rows of the former connection stay open.
// That includes the parameters: after this call parametroPDV gives empty texts until
// setarParametrosEDocNFCe opens them again.
void TeDocNFCe::conectarPDV(platform::db::Database& conexao) {
    conexaoPDV_ = conexao.databaseName();
    for (Query* q : {Q_Parametros_NFCe_DBE, Q_existeCST900_NFCe, Q_TagsNFCe, Q_TagsNFCe_Soma_Totais, Q_TagsNFCeExtra, Q_TagsNFCeItem,
                     Q_ParteNFCe, Q_Parte_YB, Q_NFCe, Q_Cancelamento_NFCe}) {
        q->Close();
        q->DatabaseName = conexaoPDV_;
    }
}

// Every use of the point-of-sale database asks for its name here, so a forgotten conectarPDV stops
// with a clear message and not inside a query.
QString TeDocNFCe::conexao() const {
    if (conexaoPDV_.isEmpty())
        throw rtl::Exception(QStringLiteral("Atenção! A conexão do ponto de venda não foi informada ao painel de documentos eletrônicos!"));
    return conexaoPDV_;
}

void TeDocNFCe::setarParametrosEDocNFCe(int empresa, TTipoConexao tipoConexao, qint64 Sequencial_PDV,
                                        TOrigemEnvio_Log Origem_Envio_log) {
    FtipoConexao = tipoConexao;
    Query* q = nullptr;
    if (tipoConexao == TTipoConexao::tcDBE) {
        // Called just for its check: it throws when no connection was given, before the query is
        // touched.
        conexao();
        q = Q_Parametros_NFCe_DBE;
        q->Close();
        q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(empresa);
        q->ParamByName(QStringLiteral("SEQUENCIAL_PDV")).setAsInteger(Sequencial_PDV);
    } else {
        // Other connection types use the HTTP client's own parameter query, which is found by
        // company alone, without the point-of-sale sequence.
        q = IdHTTP1.Q_Parametros;
        q->Close();
        q->ParamByName(QStringLiteral("codigo_empresa")).setAsInteger(empresa);
    }
    q->Open();
    // Without a parameter row the method returns silently; the login, ServerURL, delimiter and
    // origin keep their earlier values, though FtipoConexao has already changed.
    if (q->IsEmpty()) return;
    auto campo = [&](const char* nome) { return q->FieldByName(QString::fromLatin1(nome)).AsString(); };
    static const struct {
        const char* coluna;
        const char* texto;
    } checagens[] = {
        {"EDOC_HOST", "Atenção! Host não configurado!"},   {"EDOC_PORTA", "Atenção! Porta não configurada!"},
        {"EDOC_GRUPO", "Atenção! Grupo não configurado!"}, {"EDOC_USUARIO", "Atenção! Usuario não configurado!"},
        {"EDOC_SENHA", "Atenção! Senha não configurada!"}, {"EDOC_DELIMITADOR", "Atenção! Delimitador não configurado!"},
    };
    // Checked in the order of the table, so the first blank setting is the one reported. Blanks
    // alone count as missing. The CNPJ is passed on below without a check.
    for (const auto& c : checagens)
        if (campo(c.coluna).trimmed().isEmpty()) throw rtl::Exception(QString::fromUtf8(c.texto));
    // The server takes the login, password included, in its session cookie; the client keeps it
    // out of every log and error text.
    IdHTTP1.definirLogin(campo("EDOC_HOST"), campo("EDOC_PORTA"), campo("CNPJ"), campo("EDOC_GRUPO"), campo("EDOC_USUARIO"),
                         campo("EDOC_SENHA"), campo("EDOC_DELIMITADOR"));
    ServerURL = IdHTTP1.ServerURL;
    delimitador = campo("EDOC_DELIMITADOR");
    fOrigemEnvioNota = Origem_Envio_log;
}

// A closed or empty parameter query gives an empty text, so callers treat it like a setting that
// was not filled in: no layout matches and no printer is named.
QString TeDocNFCe::parametroPDV(const char* coluna) const {
    if (!Q_Parametros_NFCe_DBE->Active() || Q_Parametros_NFCe_DBE->IsEmpty()) return {};
    return Q_Parametros_NFCe_DBE->FieldByName(QString::fromLatin1(coluna)).AsString();
}

// The label is preferred because it saves a request; the server is asked only while the panel has
// no label or an empty one.
QString TeDocNFCe::textoAmbiente() {
    if (lblAmbiente && !lblAmbiente->Caption().isEmpty()) return lblAmbiente->Caption();
    return ValidarStatusNFCe(IdHTTP1.get(kStatusNFCe)).Ambiente;
}

void TeDocNFCe::incluirCamposTX2Cupom(QStringList& lista, platform::db::DataSet& ds) {
    // The point-of-sale tables were written for a database where an empty text is a null: an
    // empty value writes no line, while a blank one still writes its key with nothing after it.
    const int ultimo = ds.FieldCount() - 1;
    for (int i = 0; i < ultimo; ++i) {
        platform::db::Field& f = ds.Fields(i);
        if (f.IsNull()) continue;
        const QString valor = f.AsString();
        if (valor.isEmpty()) continue;
        // Each value has to stay on one line, since the line is the unit of the TX2 text. The
        // column's name is the key, so renaming a column in the SQL changes what is sent.
        lista << f.FieldName() + u'=' + velmo::TextoEmUmaLinha(valor).trimmed();
    }
}

// Starts the text afresh on each call, so it can be run again for the same document. It needs the
// connection and, for the versions and the printer, the parameters already open.
void TeDocNFCe::gerarTX2NFCe(TNFCe& nfce) {
    const QString pdv = conexao();
    const qint64 id = nfce.id_NFCe;
    const bool cupom = nfce.TipoEnvio == TTipoEnvioNFCe::teNFCE;
    // Closes the header query on every way out, including the abort that gerarPagamentosTX2NFCe
    // may raise.
    auto fechaCabecalho = rtl::ScopeExit([this] { Q_TagsNFCe->Close(); });

    // 1. The environment.
    ambiente_ = letraAmbiente(textoAmbiente());

    // 2. The document, the coupon's company and model.
    nfce.NFCe = QStringList{QStringLiteral("INCLUIR")};
    // A reference to the list in the caller's document, not a copy: if a later step throws, the
    // lines written so far remain there.
    QStringList& tx2 = nfce.NFCe;
    {
        Sql s(Q_CupomNFCe_SQL, {{QStringLiteral("P_ID_CUPOM"), id}}, pdv);
        Query& c = s.Open();
        if (c.Eof()) throw rtl::Exception(QStringLiteral("Atenção! Cupom %1 não encontrado no ponto de venda!").arg(id));
        // Company and model are read before the header because its query takes both as parameters;
        // gerarPagamentosTX2NFCe uses them again.
        empresa_ = c.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger();
        modelo_ = c.FieldByName(QStringLiteral("MODELO_DOC")).AsString();
    }

    // 3. Whether an item is of ICMS code 900.
    Q_existeCST900_NFCe->Close();
    Q_existeCST900_NFCe->ParamByName(QStringLiteral("P_ID_CUPOM")).setAsInteger(id);
    Q_existeCST900_NFCe->Open();
    // Becomes the totals query's PEXISTECST900: 1 when a coupon number came back, 0 when it is
    // null.
    const int existeCST900 = Q_existeCST900_NFCe->FieldByName(QStringLiteral("ID_CUPOM")).IsNull() ? 0 : 1;
    Q_existeCST900_NFCe->Close();

    // 4. Header and totals.
    const QString versaoNFCe = parametroPDV("VERSAO_XML_NFCE"), versaoNFe = parametroPDV("VERSAO_XML");
    const QString tipo = tipoEnvioTexto(nfce.TipoEnvio);
    Q_TagsNFCe->Close();
    for (const auto& [nome, valor] : std::initializer_list<std::pair<const char*, QVariant>>{
             {"P_ID_CUPOM", id},
             {"PTIPO_ENVIO", tipo},
             {"PVERSAO_XML", versaoNFCe},
             {"PVERSAO_XML_NFE", versaoNFe},
             {"EMPRESA", empresa_},
             {"MODELO_DOC", modelo_},
             {"AMBIENTE", ambiente_}})
        Q_TagsNFCe->ParamByName(QString::fromLatin1(nome)).setValue(valor);
    Q_TagsNFCe->Open();
    Q_TagsNFCe_Soma_Totais->Close();
    Q_TagsNFCe_Soma_Totais->ParamByName(QStringLiteral("P_ID_CUPOM")).setAsInteger(id);
    Q_TagsNFCe_Soma_Totais->ParamByName(QStringLiteral("PEXISTECST900")).setAsInteger(existeCST900);
    Q_TagsNFCe_Soma_Totais->ParamByName(QStringLiteral("PVERSAO_XML_NFE")).setValue(versaoNFe);
    Q_TagsNFCe_Soma_Totais->Open();
    const bool leiaute310 = versaoNFe == QLatin1String("3.10");
    if (leiaute310) {
        Q_TagsNFCeExtra->Close();
        Q_TagsNFCeExtra->ParamByName(QStringLiteral("P_ID_CUPOM")).setAsInteger(id);
        // Opened before the items but written after SALVAR, and only for this layout; the test
        // further down must stay the same as this one, or it would read a closed query.
        Q_TagsNFCeExtra->Open();
    }

    // 5. The rows of the header and the totals.
    if (!Q_TagsNFCe->Eof()) incluirCamposTX2Cupom(tx2, *Q_TagsNFCe);
    if (!Q_TagsNFCe_Soma_Totais->Eof()) incluirCamposTX2Cupom(tx2, *Q_TagsNFCe_Soma_Totais);
    Q_TagsNFCe_Soma_Totais->Close();

    // 6. Items.
    gerarItensTX2NFCe(tx2, id);

    // 7. Payments and intermediary: coupons, and the NF-e of layout 4.00.
    if (cupom || (versaoNFe == QLatin1String("4.00") && nfce.TipoEnvio == TTipoEnvioNFCe::TeNFE)) gerarPagamentosTX2NFCe(tx2, id);

    // 8. The document server prints the coupon on the station's printer.
    if (cupom && parametroPDV("FORMA_IMPRESSAO") == QLatin1String("E") && !parametroPDV("NFCE_IMPRESSORA").isEmpty())
        tx2 << QStringLiteral("Impressora=") + parametroPDV("NFCE_IMPRESSORA");

    // 9. E-mail.
    gerarEmailTX2NFCe(tx2, id, nfce.TipoEnvio);

    // 10. The end of the document; layout 3.10 gives the change after it.
    tx2 << QStringLiteral("SALVAR");
    // These lines belong after SALVAR; written before it they would become part of the document
    // itself.
    if (leiaute310) {
        if (!Q_TagsNFCeExtra->Eof()) incluirCamposTX2Cupom(tx2, *Q_TagsNFCeExtra);
        Q_TagsNFCeExtra->Close();
    }
}

void TeDocNFCe::gerarItensTX2NFCe(QStringList& tx2, qint64 idCupom) {
    conexao();
    Q_TagsNFCeItem->Close();
    Q_TagsNFCeItem->ParamByName(QStringLiteral("P_ID_CUPOM")).setAsInteger(idCupom);
    Q_TagsNFCeItem->Open();
    auto fecha = rtl::ScopeExit([this] { Q_TagsNFCeItem->Close(); });
    // Each item gets its own opening and closing line, so two items give two separate blocks and a
    // coupon without items adds nothing.
    for (Q_TagsNFCeItem->First(); !Q_TagsNFCeItem->Eof(); Q_TagsNFCeItem->Next()) {
        tx2 << QStringLiteral("INCLUIRITEM");
        incluirCamposTX2Cupom(tx2, *Q_TagsNFCeItem);
        tx2 << QStringLiteral("SALVARITEM");
    }
}

void TeDocNFCe::gerarPagamentosTX2NFCe(QStringList& tx2, qint64 idCupom) {
    const QString pdv = conexao();

    // 1. The intermediary indicator the header sent.
    static const QRegularExpression reIndicador(QStringLiteral("^\\s*INDINTERMED_B25C\\s*="), QRegularExpression::CaseInsensitiveOption);
    qsizetype linhaIndicador = -1;
    for (qsizetype i = 0; i < tx2.size(); ++i)
        if (reIndicador.match(tx2[i]).hasMatch()) {
            linhaIndicador = i;
            break;
        }
    QString indicador = QStringLiteral("0");
    if (linhaIndicador >= 0) {
        bool ok = false;
        // Only the number 1 switches the intermediary on: "INDINTERMED_B25C=1" gives "1", while 0,
        // an empty value or text that is not a number leaves "0".
        if (tx2[linhaIndicador].section(u'=', 1).trimmed().toInt(&ok) == 1 && ok) indicador = QStringLiteral("1");
    }

    // 2. The order category and its intermediary (shared session).
    QString cnpjIntermediador, idPerfil;
    {
        Sql s(Q_CategoriaCupomNFCe_SQL, {{QStringLiteral("P_ID_CUPOM"), idCupom}});
        Query& c = s.Open();
        if (!c.Eof()) {
            cnpjIntermediador = c.FieldByName(QStringLiteral("CNPJ_INTERMEDIADOR")).AsString();
            idPerfil = c.FieldByName(QStringLiteral("IDENTIFICACAO_PERFIL")).AsString();
        }
    }

    // 3. The environment.
    QString ambiente = textoAmbiente();
    if (ambiente.isEmpty()) ambiente = QStringLiteral("P");
    const QString letra = letraAmbiente(ambiente);

    // 4. The intermediary goes only once its technical note is in force.
    QDateTime vigencia, dataBanco;
    {
        Sql s(VigenciaIntermediadorNFCe_SQL,
              {{QStringLiteral("EMPRESA"), empresa_}, {QStringLiteral("MODELO_DOC"), modelo_}, {QStringLiteral("AMBIENTE"), letra}}, pdv);
        Query& v = s.Open();
        if (!v.FieldByName(QStringLiteral("DATA_VIGENCIA")).IsNull()) vigencia = v.FieldByName(QStringLiteral("DATA_VIGENCIA")).AsDateTime();
        dataBanco = v.FieldByName(QStringLiteral("DATA_BANCO")).AsDateTime();
    }
    const QDateTime inicio2021(QDate(2021, 1, 1), QTime(0, 0));
    // The indicator is withdrawn when there is no start date, when that date does not lie after
    // the fixed limit, or when the database clock has not reached it. With a start one day ahead,
    // the header line is removed and indicador becomes "0".
    if (!vigencia.isValid() || vigencia <= inicio2021 || dataBanco < vigencia) {
        // The position found above is still valid, as nothing was added to or removed from the
        // list since. Removing the line keeps the header in agreement with the missing YB part.
        if (linhaIndicador >= 0) tx2.removeAt(linhaIndicador);
        indicador = QStringLiteral("0");
    }

    // 5. The payments; codes 16 to 19 before the note is in force stop the send.
    Q_ParteNFCe->Close();
    for (const auto& [nome, valor] : std::initializer_list<std::pair<const char*, QVariant>>{
             {"P_ID_CUPOM", idCupom},
             {"PVERSAO_XML", parametroPDV("VERSAO_XML_NFCE")},
             {"ENVIOU_B25C", indicador},
             {"CNPJ_INTERMED", cnpjIntermediador},
             {"EMPRESA", empresa_},
             {"MODELO_DOC", modelo_},
             {"AMBIENTE", letra},
             {"PNATIVO", nativo_ ? 1 : 0}})
        Q_ParteNFCe->ParamByName(QString::fromLatin1(nome)).setValue(valor);
    // Opened only after step 4, because ENVIOU_B25C must carry the indicator as finally decided.
    Q_ParteNFCe->Open();
    // Closes both queries on the normal way out as well as on the abort below.
    auto fecha = rtl::ScopeExit([this] {
        Q_ParteNFCe->Close();
        Q_Parte_YB->Close();
    });
    if (!Q_ParteNFCe->Eof()) {
        static const QStringList codigosNovos = {QStringLiteral("16"), QStringLiteral("17"), QStringLiteral("18"), QStringLiteral("19")};
        const QString codigo = Q_ParteNFCe->FieldByName(QStringLiteral("TPAG_YA02")).AsString().trimmed();
        // Without a start date nothing is refused. The comparison uses the program's clock, while
        // step 4 uses the database's.
        if (codigosNovos.contains(codigo) && vigencia.isValid() && rtl::Now() < vigencia) {
            // The text is kept in recusaTX2_ as well as logged, since the abort itself carries no
            // message for the caller.
            recusaTX2_ = QStringLiteral("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do dia ") +
                         rtl::DateTimeToStr(vigencia) + QStringLiteral(" para o ambiente de ") + ambiente + u'.';
            painel_.exibirLog(recusaTX2_, clRed);
            rtl::Abort();
        }
    }

    // 6. The intermediary.
    Q_Parte_YB->Close();
    Q_Parte_YB->ParamByName(QStringLiteral("ENVIOU_B25C")).setValue(indicador);
    Q_Parte_YB->ParamByName(QStringLiteral("CNPJ_INTERMED")).setValue(cnpjIntermediador);
    Q_Parte_YB->ParamByName(QStringLiteral("ID_PERFIL")).setValue(idPerfil);
    Q_Parte_YB->Open();

    // 7. One part per payment.
    for (Q_ParteNFCe->First(); !Q_ParteNFCe->Eof(); Q_ParteNFCe->Next()) {
        tx2 << QStringLiteral("INCLUIRPARTE=YA");
        incluirCamposTX2Cupom(tx2, *Q_ParteNFCe);
        tx2 << QStringLiteral("SALVARPARTE=YA");
    }

    // 8. The intermediary part.
    if (indicador == QLatin1String("1") && !Q_Parte_YB->Eof()) {
        tx2 << QStringLiteral("INCLUIRPARTE=YB");
        incluirCamposTX2Cupom(tx2, *Q_Parte_YB);
        tx2 << QStringLiteral("SALVARPARTE=YB");
    }
}

void TeDocNFCe::gerarEmailTX2NFCe(QStringList& tx2, qint64 idCupom, TTipoEnvioNFCe tipoEnvio) {
    Sql s(Q_CupomNFCe_SQL, {{QStringLiteral("P_ID_CUPOM"), idCupom}}, conexao());
    Query& c = s.Open();
    const QString email = c.Eof() ? QString() : c.FieldByName(QStringLiteral("EMAIL")).AsString();
    // With no coupon row or a blank address, none of the e-mail lines is written, so the subject
    // and attachment never stand without a recipient.
    if (email.trimmed().isEmpty()) return;
    // A line break typed into the address would start a command line of its own in the text.
    tx2 << QStringLiteral("EmailDestinatario=") + velmo::TextoEmUmaLinha(email);
    if (tipoEnvio == TTipoEnvioNFCe::teNFCE)
        tx2 << QStringLiteral("Assunto= Você recebeu uma NFC-e!") << QStringLiteral("Texto=Segue em anexo o XML e o PDF da NFC-e");
    else
        tx2 << QStringLiteral("Assunto= Você recebeu uma NF-e!") << QStringLiteral("Texto=Segue em anexo o XML e o PDF da NF-e");
    tx2 << QStringLiteral("AnexaPDF=1");
}

// Stores the lines joined by CR LF. The connection check is made inside the try, so even a missing
// connection does not stop the send.
void TeDocNFCe::gravarTX2NFCe(const TNFCe& nfce) {
    try {
        Sql(GravarTX2NFCe_SQL, {{QStringLiteral("TXT2"), nfce.NFCe.join(QStringLiteral("\r\n"))}, {QStringLiteral("ID_CUPOM"), nfce.id_NFCe}},
            conexao())
            .Exec();
    } catch (const std::exception&) {
        // The stored copy is for reference only; the send goes on without it.
    }
}

// Works on a copy of the status it is given. The texts are replaced each time, whereas Modo keeps
// the incoming value when the mode read is none of those known here.
TStatusNFCe TeDocNFCe::ValidarStatusNFCe(const QString& retorno, TStatusNFCe status) {
    QString s = retorno;
    // The CR LF pair is replaced first, so it becomes one blank and not two; lone CR or LF
    // characters follow.
    s.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\r', u' ').replace(u'\n', u' ');
    s = s.trimmed();
    auto limpa = [](QString v) { return v.replace(u'|', u' ').replace(u';', u' ').trimmed(); };
    // Removes the first characters up to the marker's position (counted from 1, 0 when missing)
    // plus the count.
    auto remove = [&s](const char* marcador, int mais) { s.remove(0, s.indexOf(QString::fromUtf8(marcador)) + 1 + mais); };
    // Gives the text before the marker without removing it; a missing marker gives an empty text.
    auto ate = [&s](const char* marcador) {
        const qsizetype p = s.indexOf(QString::fromUtf8(marcador));
        return p < 0 ? QString() : s.left(p);
    };
    remove("AMBIENTE=", 8);
    status.Ambiente = limpa(ate("MODOATUAL"));
    remove("MODOATUAL=", 9);
    // The mode ends where the next key begins: SCAN= in the server's full answer, else NORMAL=.
    const qsizetype scan = s.indexOf(QLatin1String("SCAN=")), normal = s.indexOf(QLatin1String("NORMAL="));
    // In "Normal|SCAN=" the cut falls at SCAN= and leaves "Normal". The search is case-sensitive,
    // so the mode's own "Normal" is not taken for the key NORMAL=.
    const QString modo = limpa(scan >= 0 && (normal < 0 || scan < normal) ? s.left(scan) : ate("NORMAL="));
    // These numbers are not the positions of the NF-e mode list: here 2 is DPEC, while
    // selecionarModoLido uses 2 for the contingency servers.
    if (modo == QLatin1String("Normal"))
        status.Modo = 0;
    else if (modo == QLatin1String("FSDA") || modo == QLatin1String("FS"))
        status.Modo = 1;
    else if (modo == QLatin1String("DPEC"))
        status.Modo = 2;
    else if (modo == QLatin1String("SCAN"))
        status.Modo = 3;
    // Nine characters go when SCAN= is at the start: the five of the key and four more. For
    // NORMAL= it is eleven, again four beyond the key.
    remove("SCAN=", 8);
    status.SitScan = limpa(ate("NORMAL="));
    remove("NORMAL=", 10);
    // The last value ends at the statistics heading; if that heading is missing, SitSefaz is left
    // empty.
    status.SitSefaz = limpa(ate("[Estatística]"));
    return status;
}

}  // namespace edoc
