/*
 * Exports the orders of a load with their boxes and the origin of the meat as XML, stores the text
 * and hands it to the Safe Trace service through a plug-in library. EnviaRomaneioSafeTrace drives
 * the run: for each order it builds the objects from the database, writes the XML, sends it and
 * marks the load. The sender reads the stored text back rather than taking the objects, so writing
 * has to come before sending. A failure puts the load in "P", queues a notification and is raised
 * again. The document panels enter through two hooks, which send their loads one after another.
 */
#include "integrations/U_IntegracaoSafeTrace.h"

#include <QColor>
#include <QFileInfo>
#include <QFont>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <vector>

#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_Envio.h"
#include "edoc/U_PassosAposEnvio.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/U_VELMO.h"
#include "integrations/U_IntegracaoMonitoramento.h"
#include "integrations/U_IntegracaoSafeTrace_SQL.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/os/BibliotecaDinamica.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Charset.h"
#include "platform/rtl/Decimal.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"

namespace integrations {

using platform::db::ArrayText;
using platform::db::Query;
using platform::db::Sql;
using platform::ui::ExceptionMessage;

namespace {

QString texto(Query& q, const char* campo) { return q.FieldByName(QString::fromLatin1(campo)).AsString(); }

// Oracle's conversion of a text to a 64-bit integer: blanks around allowed, nothing else.
qint64 inteiro64(const QString& valor) {
    bool ok = false;
    // An empty text fails as well, so a missing code or CNPJ stops the export instead of going out
    // as 0. " 123 " gives 123, while a CNPJ with its punctuation is refused. Its fourteen digits
    // are more than 32 bits hold.
    const qint64 n = valor.trimmed().toLongLong(&ok);
    if (!ok) throw rtl::EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(valor));
    return n;
}

// Only the label is added; the time itself is not converted. An empty date stays empty, so its
// element comes out as an empty tag and not as a lone "UTC".
QString comUtc(const QString& data) { return data.isEmpty() ? QString() : data + QStringLiteral(" UTC"); }

// --- rendering

// Appends straight into the document: a box has some forty fields and a load thousands of boxes.
void escapaEm(QString& no, const QString& s) {
    // Going character by character means that the ampersand of an entity just written is not
    // escaped again. Quotes pass as they are, which is enough here because values are written only
    // as element content and not as attributes.
    for (QChar c : s) {
        if (c == u'&') no += QLatin1String("&amp;");
        else if (c == u'<') no += QLatin1String("&lt;");
        else if (c == u'>') no += QLatin1String("&gt;");
        else no += c;
    }
}

void elemento(QString& no, const char* nome, const QString& valor) {
    const QLatin1String tag(nome);
    no += u'<';
    no += tag;
    // A missing value still leaves its element in the text, as a self-closing tag, so the reader
    // finds the same fields in each record.
    if (valor.isEmpty()) {
        no += QLatin1String("/>");
        return;
    }
    no += u'>';
    escapaEm(no, valor);
    no += QLatin1String("</");
    no += tag;
    no += u'>';
}
// A zero is written out as 0; a number can't produce the empty tag.
void elemento(QString& no, const char* nome, qint64 valor) { elemento(no, nome, QString::number(valor)); }

void abre(QString& no, const char* nome) { no += u'<' + QLatin1String(nome) + u'>'; }
void fecha(QString& no, const char* nome) { no += QLatin1String("</") + QLatin1String(nome) + u'>'; }

// The callback writes the whole element of each item; this function adds only the surrounding tag.
// An empty vector gives a self-closing tag, so the list element is present either way.
template <class T, class F>
void lista(QString& no, const char* nome, const std::vector<T>& itens, F&& item) {
    if (itens.empty()) {
        no += u'<' + QLatin1String(nome) + QLatin1String("/>");
        return;
    }
    abre(no, nome);
    for (const T& i : itens) item(i);
    fecha(no, nome);
}

// The order of these calls is the order of the elements in the text. A new field needs a line here
// and a value in entradaDe.
void serializa(QString& no, const st::entrada& e) {
    abre(no, "entrada");
    elemento(no, "codigoArquivo", e.codigoArquivo);
    elemento(no, "numeroPedido", e.numeroPedido);
    elemento(no, "dataAbate", e.dataAbate);
    elemento(no, "loteAbate", e.loteAbate);
    elemento(no, "sequencialAbateLote", e.sequencialAbateLote);
    elemento(no, "sexo", e.sexo);
    elemento(no, "idBanda", e.idBanda);
    elemento(no, "qtdeDentes", e.qtdeDentes);
    elemento(no, "acabamento", e.acabamento);
    elemento(no, "pesoCarcacaQuente", e.pesoCarcacaQuente);
    elemento(no, "dataDesossa", e.dataDesossa);
    elemento(no, "loteDesossa", e.loteDesossa);
    elemento(no, "nomeQuarto", e.nomeQuarto);
    elemento(no, "sifFrigorifico", e.sifFrigorifico);
    elemento(no, "razaosocialFrigorifico", e.razaosocialFrigorifico);
    elemento(no, "cnpjFrigorifico", e.cnpjFrigorifico);
    elemento(no, "ufFrigorifico", e.ufFrigorifico);
    elemento(no, "municipioFrigorifico", e.municipioFrigorifico);
    elemento(no, "nomePropriedade", e.nomePropriedade);
    elemento(no, "razaoSocialPropriedade", e.razaoSocialPropriedade);
    elemento(no, "cnpjPropriedade", e.cnpjPropriedade);
    elemento(no, "ufPropriedade", e.ufPropriedade);
    elemento(no, "nirfPropriedade", e.nirfPropriedade);
    elemento(no, "municipioPropriedade", e.municipioPropriedade);
    elemento(no, "latitudePropriedade", e.latitudePropriedade);
    elemento(no, "longitudePropriedade", e.longitudePropriedade);
    elemento(no, "CAR", e.CAR);
    elemento(no, "codPropriedade", e.codPropriedade);
    elemento(no, "nfPropriedade", e.nfPropriedade);
    elemento(no, "GTA", e.GTA);
    elemento(no, "sifDesossa", e.sifDesossa);
    fecha(no, "entrada");
}

void serializa(QString& no, const st::caixa& c) {
    abre(no, "caixa");
    elemento(no, "codigoArquivo", c.codigoArquivo);
    elemento(no, "numeroPedido", c.numeroPedido);
    elemento(no, "codigoProduto", c.codigoProduto);
    elemento(no, "nomeProduto", c.nomeProduto);
    elemento(no, "pesoLiquidoProduto", c.pesoLiquidoProduto);
    elemento(no, "idCaixa", c.idCaixa);
    elemento(no, "dataDesossa", c.dataDesossa);
    // The lot is a nested element holding inter. CarregaRomaneioSafeTrace sets it on each box,
    // even with an empty date; the other branch serves a box built without a lot.
    if (c.loteDesossa) {
        abre(no, "loteDesossa");
        elemento(no, "inter", c.loteDesossa->inter);
        fecha(no, "loteDesossa");
    } else {
        elemento(no, "loteDesossa", QString());
    }
    elemento(no, "sifFrigorifico", c.sifFrigorifico);
    elemento(no, "numeroNota", c.numeroNota);
    elemento(no, "palete", c.palete);
    elemento(no, "cnpjDestino", c.cnpjDestino);
    fecha(no, "caixa");
}

// The document's text with the envelope's first occurrences taken out, letter case significant.
QString documento(const QString& corpo) {
    QString t = QStringLiteral("<Envelope><Body>") + corpo + QStringLiteral("</Body></Envelope>");
    // The long pieces must be tried first. For a load they take the envelope and the romaneio tags
    // together, leaving pedidos as the root; with the short pieces first, the romaneio tags would
    // stay. For a single order the long pieces don't match and the short ones leave pedido as the
    // root. Values can't match, since their angle brackets are escaped.
    for (const char* s : {"<Envelope><Body><romaneio>", "</romaneio></Body></Envelope>", "<Envelope><Body>", "</Body></Envelope>"}) {
        const int i = t.indexOf(QLatin1String(s));
        if (i >= 0) t.remove(i, int(qstrlen(s)));
    }
    return QStringLiteral("<?xml version=\"1.0\"?>\r\n") + t;
}

// --- origin rows

struct Parametros {
    // The default makes a company without a parameter record count as one that doesn't integrate.
    bool integra = false;
    QString url, usuario, senha, destinatario;
    qint64 idAutoTexto = 0;
};

// Joins two rows into one entry: q supplies the order and the deboning, animal the slaughter, the
// plant and the farm. The local branch of origens passes the same query twice; the linked branch
// passes the local quarter and the remote animal.
st::entrada entradaDe(Query& q, Query& animal, const QString& banda) {
    st::entrada e;
    e.codigoArquivo = 1;
    e.numeroPedido = texto(q, "NUMERO_PEDIDO");
    e.idBanda = banda;
    e.dataDesossa = texto(q, "DATA_DESOSSA");
    e.loteDesossa = texto(q, "LOTE_DESOSSA");
    e.nomeQuarto = texto(q, "NOME_QUARTO");
    e.sifDesossa = texto(q, "SIF_DESOSSA");
    e.dataAbate = texto(animal, "DATA_ABATE");
    e.loteAbate = texto(animal, "LOTE_ABATE");
    e.sequencialAbateLote = texto(animal, "SEQUENCIAL_ABATE_LOTE");
    e.sexo = texto(animal, "SEXO");
    e.qtdeDentes = qint32(animal.FieldByName(QStringLiteral("QTDE_DENTES")).AsInteger());
    e.acabamento = texto(animal, "ACABAMENTO");
    // Band "1" takes PESO1 and any other band PESO2.
    e.pesoCarcacaQuente = FormataPesoSafeTrace(banda == QLatin1String("1") ? texto(animal, "PESO1") : texto(animal, "PESO2"));
    e.sifFrigorifico = texto(animal, "SIF_FRIGORIFICO");
    e.razaosocialFrigorifico = texto(animal, "RAZAO_SOCIAL_FRIGORIFICO");
    // This number and the farm's CNPJ below are mandatory in effect: an empty one raises and ends
    // the export of the load.
    e.cnpjFrigorifico = inteiro64(texto(animal, "CNPJ_FRIGORIFICO"));
    e.ufFrigorifico = texto(animal, "UF_FRIGORIFICO");
    e.municipioFrigorifico = texto(animal, "MUNICIPIO_FRIGORIFICO");
    e.nomePropriedade = texto(animal, "NOME_PROPRIEDADE");
    e.razaoSocialPropriedade = texto(animal, "RAZAO_SOCIAL_PROPRIEDADE");
    e.cnpjPropriedade = inteiro64(texto(animal, "CNPJ_PROPRIEDADE"));
    e.ufPropriedade = texto(animal, "UF_PROPRIEDADE");
    e.nirfPropriedade = texto(animal, "NIRF_PROPRIEDADE");
    e.municipioPropriedade = texto(animal, "MUNICIPIO_PROPRIEDADE");
    e.latitudePropriedade = texto(animal, "LATITUDE_PROPRIEDADE");
    e.longitudePropriedade = texto(animal, "LONGITUDE_PROPRIEDADE");
    e.CAR = texto(animal, "CAR");
    e.codPropriedade = texto(animal, "CODIGO_PROPRIEDADE");
    e.nfPropriedade = texto(animal, "NF_PROPRIEDADE");
    e.GTA = texto(animal, "GTA");
    return e;
}

// One key of a row, so that a quarter read by two branches counts once.
QString chaveEntrada(const st::entrada& e) {
    // The separator keeps neighbouring fields apart: "12" and "3" must not give the same key as
    // "1" and "23". Fields not listed here, such as coordinates or municipality, don't tell two
    // rows apart, and the first row found is then the one kept.
    return QStringList{e.numeroPedido, e.dataAbate, e.loteAbate, e.sequencialAbateLote, e.sexo, e.idBanda, QString::number(e.qtdeDentes),
                       e.acabamento, e.pesoCarcacaQuente, e.dataDesossa, e.loteDesossa, e.nomeQuarto, e.sifFrigorifico,
                       QString::number(e.cnpjFrigorifico), e.nomePropriedade, QString::number(e.cnpjPropriedade), e.codPropriedade,
                       e.nfPropriedade, e.GTA, e.sifDesossa}
        .join(QChar(0x1f));
}

// The origin rows of the production tables (repeats kept, as the boxes gave them) and the
// protein of the last one. Branch B runs on the linked site's connection, never by a name put
// into the text.
std::vector<st::entrada> origens(const std::vector<qint64>& ids, qint64 pedido, QString& tipoProteina) {
    std::vector<st::entrada> out;
    QSet<QString> vistos;
    auto junta = [&](st::entrada e, const QString& proteina) {
        const QString k = chaveEntrada(e);
        // A repeated row returns before the protein is touched, so tipoProteina follows the last
        // row really added.
        if (vistos.contains(k)) return;
        vistos.insert(k);
        out.push_back(std::move(e));
        tipoProteina = proteina;
    };
    const QString lista = ArrayText(ids);
    Sql local(Q_OrigemLocalSafeTrace_SQL, {{"IDS", lista}});
    Query& a = local.Open();
    // The local query holds both the quarter and the animal, hence the same row for both
    // arguments.
    for (a.First(); !a.Eof(); a.Next()) junta(entradaDe(a, a, texto(a, "BANDA")), texto(a, "TIPO_PROTEINA"));

    Sql link(Q_DbLinkSafeTrace_SQL, {{"SEQUENCIAL_PEDIDO", pedido}});
    const QString nomeLink = link.Text();
    // An order without a linked site is complete with its local rows.
    if (nomeLink.isEmpty()) return out;
    platform::db::Database* site = velmo::DataModule_Library ? velmo::DataModule_Library->Site(nomeLink) : nullptr;
    // A named site without a connection is an error and not a shorter list: returning here would
    // export the order with part of its origin missing.
    if (!site) throw rtl::Exception(QStringLiteral("A unidade de origem \"%1\" não tem conexão configurada nesta instalação.").arg(nomeLink));
    Sql quartos(Q_OrigemLinkLocalSafeTrace_SQL, {{"IDS", lista}});
    Query& b = quartos.Open();
    // The remote site is asked only for the animals the local quarters refer to, so their ids are
    // gathered in a first pass and b is rewound for the second one below.
    std::vector<qint64> animais;
    for (b.First(); !b.Eof(); b.Next())
        if (!b.FieldByName(QStringLiteral("ID_REGISTRO_ABATE")).IsNull()) animais.push_back(b.FieldByName(QStringLiteral("ID_REGISTRO_ABATE")).AsInteger());
    // With no animal to look up, the remote query is not run.
    if (animais.empty()) return out;
    Sql remoto(Q_OrigemLinkRemotoSafeTrace_SQL, {{"IDS", ArrayText(animais)}}, site->databaseName());
    Query& r = remoto.Open();
    for (b.First(); !b.Eof(); b.Next()) {
        const qint64 ra = b.FieldByName(QStringLiteral("ID_REGISTRO_ABATE")).AsInteger();
        // Joins the two result sets in memory, since the quarters are here and the animals on the
        // other connection. Each quarter scans all animals: 3 quarters and 2 animals make 6
        // comparisons. A quarter whose animal the remote site does not return adds no row.
        for (r.First(); !r.Eof(); r.Next())
            if (r.FieldByName(QStringLiteral("ID_REGISTRO_ABATE")).AsInteger() == ra) junta(entradaDe(b, r, texto(b, "BANDA")), texto(r, "TIPO_PROTEINA"));
    }
    return out;
}

Parametros leParametros(qint64 empresa) {
    Sql s(Q_ParametrosSafeTrace_SQL, {{"CODIGO_EMPRESA", empresa}});
    Query& q = s.Open();
    Parametros p;
    // Without a record the defaults go back, and EnviaRomaneioSafeTrace then ends quietly.
    if (q.IsEmpty()) return p;
    // Only the value 1 switches the integration on.
    p.integra = q.FieldByName(QStringLiteral("INTEGRA_SAFE_TRACE")).AsInteger() == 1;
    p.url = texto(q, "URL_SAFE_TRACE");
    p.usuario = texto(q, "USUARIO_SAFE_TRACE");
    p.senha = texto(q, "SENHA_SAFE_TRACE");
    p.destinatario = texto(q, "DESTINATARIO_SAFE_TRACE");
    p.idAutoTexto = q.FieldByName(QStringLiteral("ID_AUTO_TEXTO_SAFE_TRACE")).AsInteger();
    return p;
}

}  // namespace

// Writes a weight with exactly three decimals, a point before them and commas between thousands,
// whatever the machine's locale. "1234.5" gives "1,234.500" and "-1234567.8915" gives
// "-1,234,567.892". An empty weight stays empty rather than becoming zero.
QString FormataPesoSafeTrace(const QString& numero) {
    if (numero.trimmed().isEmpty()) return QString();
    const rtl::Decimal d = rtl::Decimal::fromString(numero).roundHalfAwayFromZero(3);
    QString t = d.toString();
    const bool negativo = t.startsWith(u'-');
    // The sign is put aside before grouping; left in place, "-123" would become "-,123".
    if (negativo) t.remove(0, 1);
    const int ponto = t.indexOf(u'.');
    QString inteira = ponto < 0 ? t : t.left(ponto);
    QString decimais = ponto < 0 ? QString() : t.mid(ponto + 1);
    // Rounding left at most three decimals, so this only fills up: "5" becomes "500" and a whole
    // number gets "000".
    decimais = decimais.leftJustified(3, u'0');
    // Commas go in from the right, so an insertion does not shift the places still to come. For
    // "1234567" i is 4 and then 1, giving "1,234,567"; for "123" it starts at 0 and nothing is
    // inserted, so no comma leads.
    for (int i = inteira.size() - 3; i > 0; i -= 3) inteira.insert(i, u',');
    return (negativo ? QStringLiteral("-") : QString()) + inteira + u'.' + decimais;
}

// Writes the order's own fields first, then the origin entries, then the boxes. Text is appended
// to `no`, which lets a load gather its orders in one buffer.
void SerializaObjetoSafeTrace(QString& no, const st::pedido& p) {
    abre(no, "pedido");
    elemento(no, "tipoProteina", p.tipoProteina);
    elemento(no, "numeroPedido", p.numeroPedido);
    elemento(no, "emailRetorno", p.emailRetorno);
    elemento(no, "sifFrigorifico", p.sifFrigorifico);
    elemento(no, "siglaWebService", p.siglaWebService);
    lista(no, "entradas", p.entradas(), [&](const st::entrada& e) { serializa(no, e); });
    lista(no, "caixas", p.caixas(), [&](const st::caixa& c) { serializa(no, c); });
    fecha(no, "pedido");
}

void SerializaObjetoSafeTrace(QString& no, const st::romaneio& r) {
    abre(no, "romaneio");
    lista(no, "pedidos", r.pedidos(), [&](const st::pedido& p) { SerializaObjetoSafeTrace(no, p); });
    fecha(no, "romaneio");
}

// The text of a whole load has pedidos as its root, because documento removes the romaneio tags;
// the overload below keeps pedido for a single order.
QString GeraXMLSafeTrace(const st::romaneio& objeto) {
    QString corpo;
    SerializaObjetoSafeTrace(corpo, objeto);
    return documento(corpo);
}

QString GeraXMLSafeTrace(const st::pedido& objeto) {
    QString corpo;
    SerializaObjetoSafeTrace(corpo, objeto);
    return documento(corpo);
}

// Builds the whole list apart and hands it to the load only at the end, so an exception halfway
// leaves the caller's object as it was. One unusable number in a box or an animal therefore stops
// the entire load.
void CarregaRomaneioSafeTrace(st::romaneio& romaneio, qint64 SequencialPedido, qint64 SequencialRomaneio) {
    // 1.
    const bool abate = Sql(Q_ModoAbateSafeTrace_SQL, {}).Value().toLongLong() > 0;
    Sql pedidos(Q_PedidosSafeTrace_SQL, {{"SEQUENCIAL_ROMANEIO", SequencialRomaneio}, {"SEQUENCIAL_PEDIDO", SequencialPedido}});
    Query& q = pedidos.Open();
    std::vector<st::pedido> lista;
    for (q.First(); !q.Eof(); q.Next()) {
        // 2.
        st::pedido p;
        const qint64 numero = q.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsInteger();
        p.numeroPedido = QString::number(numero);
        p.sifFrigorifico = texto(q, "SIF");
        p.emailRetorno = texto(q, "DESTINATARIO_SAFE_TRACE");
        p.siglaWebService = QStringLiteral("SAFETRACE");
        // 3.
        Sql caixas(Q_CaixasSafeTrace_SQL, {{"SEQUENCIAL_PEDIDO", numero}});
        Query& c = caixas.Open();
        std::vector<st::caixa> lc;
        std::vector<qint64> tabelas;
        for (c.First(); !c.Eof(); c.Next()) {
            st::caixa cx;
            cx.codigoArquivo = 2;
            // The box fields are cut to fixed lengths here, the order number to 10 characters,
            // while the order itself keeps its full number. The product code is cut to 13 before
            // it is converted, so the number comes from the first 13 characters.
            cx.numeroPedido = p.numeroPedido.left(10);
            cx.codigoProduto = inteiro64(texto(c, "CODIGO_PRODUTO").left(13));
            cx.nomeProduto = texto(c, "DESCRICAO").left(25);
            cx.pesoLiquidoProduto = FormataPesoSafeTrace(texto(c, "PESO"));
            cx.idCaixa = texto(c, "NUMERO_CAIXA").left(15);
            cx.dataDesossa = comUtc(texto(c, "DATA_PRODUCAO"));
            st::loteDesossa lote;
            if (abate) {
                lote.inter = comUtc(texto(c, "DATA_ABATE"));
                cx.sifFrigorifico = texto(c, "CODIGO_SIF");
            } else {
                Sql mp(Q_MateriaPrimaSafeTrace_SQL, {{"ID_LOTE_ENTRADA", c.FieldByName(QStringLiteral("ID_LOTE_ENTRADA")).AsInteger()}});
                Query& m = mp.Open();
                // A box without raw material data is still exported, with an empty lot date and an
                // empty SIF.
                if (!m.IsEmpty()) {
                    lote.inter = comUtc(texto(m, "INT_MATERIA_PRIMA"));
                    cx.sifFrigorifico = texto(m, "SIF");
                }
            }
            cx.loteDesossa = lote;
            cx.numeroNota = texto(c, "NOTA_SAIDA");
            cx.palete = texto(c, "ID_PALLET_EXPEDICAO");
            // The destination's CNPJ must be a plain number; an empty one raises.
            cx.cnpjDestino = inteiro64(texto(c, "CNPJ_DESTINO"));
            // Boxes without a production table are exported but contribute nothing to the origin
            // entries.
            if (!c.FieldByName(QStringLiteral("ID_TABELA_PCP")).IsNull()) tabelas.push_back(c.FieldByName(QStringLiteral("ID_TABELA_PCP")).AsInteger());
            lc.push_back(std::move(cx));
        }
        // 4.
        if (!tabelas.empty()) {
            // The protein comes back through the reference, so origens has to run before it is
            // copied to the order. An order without any production table skips this step and goes
            // out with an empty entry list and no protein.
            QString proteina;
            p.Setentradas(origens(tabelas, numero, proteina));
            p.tipoProteina = proteina;
        }
        // 5.
        p.Setcaixas(std::move(lc));
        lista.push_back(std::move(p));
    }
    romaneio.Setpedidos(std::move(lista));
}

st::romaneio CriaRomaneioSafeTrace(qint64 SequencialPedido, qint64 SequencialRomaneio) {
    st::romaneio r;
    try {
        CarregaRomaneioSafeTrace(r, SequencialPedido, SequencialRomaneio);
    } catch (const rtl::EAbort&) {
        // An abort goes on unchanged, without the prefix that turns an error into a message of
        // this integration.
        throw;
    } catch (const std::exception& e) {
        throw rtl::Exception(QStringLiteral("Erro na geração dos dados de Integração Safe Trace: ") + ExceptionMessage(e));
    }
    return r;
}

// Takes two loads on purpose: `romaneio` holds the orders to be written one by one, `carga` the
// orders that make up the load's own text. EnviaRomaneioSafeTrace passes the current order in the
// first and the orders gathered so far in the second.
void GravaXMLSafeTrace(const st::romaneio& romaneio, qint64 SequencialRomaneio, const st::romaneio& carga) {
    // 1.
    QString xmlCarga;
    // The load's text is built before the first statement runs, so a failure here has changed no
    // row and is reported as a serialisation error.
    try {
        xmlCarga = GeraXMLSafeTrace(carga);
    } catch (const std::exception& e) {
        throw rtl::Exception(QStringLiteral("Erro na gravação do XML de Integração Safe Trace - Serialização dos dados - ") + ExceptionMessage(e));
    }
    try {
        // 2.
        const platform::db::Params pc{{"SEQUENCIAL_ROMANEIO", SequencialRomaneio}, {"XML_REMESSA", xmlCarga}};
        // The existence check chooses between insert and update, so exporting a load again
        // replaces its text instead of adding a second record. The orders below follow the same
        // pattern.
        if (Sql(Q_ExisteSafeTrace_SQL, {{"SEQUENCIAL_ROMANEIO", SequencialRomaneio}}).Value().isNull())
            Sql(I_SafeTrace_SQL, pc).Exec();
        else
            Sql(U_SafeTrace_SQL, pc).Exec();
        // 3.
        for (const st::pedido& p : romaneio.pedidos()) {
            const platform::db::Params pp{{"SEQUENCIAL_PEDIDO", p.numeroPedido}, {"XML_REMESSA", GeraXMLSafeTrace(p)}};
            if (Sql(Q_ExisteSafeTracePedido_SQL, {{"SEQUENCIAL_PEDIDO", p.numeroPedido}}).Value().isNull())
                Sql(I_SafeTracePedido_SQL, pp).Exec();
            else
                Sql(U_SafeTracePedido_SQL, pp).Exec();
        }
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // 4.
        throw rtl::Exception(QStringLiteral("Erro na gravação do XML de Integração Safe Trace ") + ExceptionMessage(e));
    }
}

// Hands one text to the plug-in and returns its answer. The answer is not judged here; the caller
// looks for a failure word in it.
QString ChamaEnvioXML(const QString& endereco, const QString& xml, const QString& usuario, const QString& senha) {
    // 1. Only the installation's own file, by its absolute path.
    const QString caminho = qEnvironmentVariable("VELMO_SAFETRACE_PLUGIN");
    // An unset variable, a relative path or a directory is refused before anything is loaded. A
    // relative path would depend on the current directory and on the system's search order.
    if (caminho.isEmpty() || !QFileInfo(caminho).isAbsolute() || !QFileInfo(caminho).isFile())
        throw rtl::Exception(QStringLiteral("DLLSafeTrace não localizada na raiz da aplicação! Por favor verifique."));
    // 2. and 4.
    platform::os::BibliotecaDinamica biblioteca(caminho);
    // 3.
    using EnvioXML = const char* (*)(const char*, const char*, const char*, const char*);
    // The library is opened before this block, so a failure to load it keeps its own message and
    // does not appear as a communication error. The object must stay alive for the whole call,
    // since the function lives in it.
    try {
        // The cast takes the exported function's signature on faith: four character pointers in,
        // one out. The compiler can't check it, so the type above has to change along with the
        // plug-in.
        const auto envio = reinterpret_cast<EnvioXML>(biblioteca.simbolo("envioXML"));
        // A character that Windows-1252 lacks goes out as a question mark. The byte arrays are
        // named variables because the plug-in gets bare pointers into them, which must stay valid
        // until it returns.
        const QByteArray e = rtl::ToWindows1252(endereco, '?'), x = rtl::ToWindows1252(xml, '?'), u = rtl::ToWindows1252(usuario, '?'),
                         s = rtl::ToWindows1252(senha, '?');
        const char* resposta = envio(e.constData(), x.constData(), u.constData(), s.constData());
        // The answer is copied into a QString before the library object is destroyed at the end of
        // the function. A null answer becomes an empty text.
        return resposta ? rtl::FromWindows1252(QByteArray(resposta)) : QString();
    } catch (const std::exception& e) {
        throw rtl::Exception(QStringLiteral("Falha na comunicação com o WebService Safe Trace ") + ExceptionMessage(e));
    }
}

// Sends what the database holds for the order, so the text must have been stored beforehand.
// Several stored texts are sent in turn, and their answers come back as one string joined by
// commas.
QString EnviaPedidoSafeTrace(const QString& endereco, const QString& usuario, const QString& senha, qint64 SequencialPedido,
                             qint64 SequencialRomaneio) {
    Sql s(Q_XMLPedidoSafeTrace_SQL, {{"SEQUENCIAL_ROMANEIO", SequencialRomaneio}, {"SEQUENCIAL_PEDIDO", SequencialPedido}});
    Query& q = s.Open();
    QStringList respostas;
    for (q.First(); !q.Eof(); q.Next()) {
        // The text as lines: CR LF breaks and one after the last line.
        QString xml = texto(q, "XML_REMESSA");
        // All kinds of break are first reduced to a bare line feed; otherwise the last replacement
        // would double the carriage return of an existing CR LF. "a", CR, "b" ends as "a", CR LF,
        // "b", CR LF.
        xml.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
        if (!xml.endsWith(u'\n')) xml += u'\n';
        xml.replace(QLatin1String("\n"), QLatin1String("\r\n"));
        respostas << ChamaEnvioXML(endereco, xml, usuario, senha);
    }
    return respostas.join(QStringLiteral(", "));
}

// Writes the state of the whole load, not of one order. The sending uses "E" after an accepted
// order and "P" after a failure.
void MarcaEnvioSafeTrace(qint64 SequencialRomaneio, const QString& situacao) {
    Sql(U_SituacaoSafeTrace_SQL, {{"SITUACAO", situacao}, {"SEQUENCIAL_ROMANEIO", SequencialRomaneio}}).Exec();
}

void AtualizaSituacaoSafeTrace(qint64 SequencialRomaneio, const QString& situacao) { MarcaEnvioSafeTrace(SequencialRomaneio, situacao); }

// Queues one notification about a failed load. Its own errors are shown in a dialog and not
// raised, so the caller still gets to report the failure of the sending itself.
void NotificaFalhaSafeTrace(const QString& destinatario, const QString& respostas, qint64 CodigoEmpresa, qint64 IdAutoTexto,
                            qint64 SequencialRomaneio) {
    try {
        // 1.
        Sql at(Q_AutoTextoSafeTrace_SQL, {{"ID_AUTO_TEXTO", IdAutoTexto}});
        Query& a = at.Open();
        // Without the configured text the notice is still made: default message and subject, empty
        // sender and no process id.
        const bool existe = !a.IsEmpty();
        // 2.
        const QVariant idSafeTrace = Sql(Q_IdSafeTrace_SQL, {{"SEQUENCIAL_ROMANEIO", SequencialRomaneio}}).Value();
        // 3.
        QString mensagem = existe ? texto(a, "MENSAGEM") : QString();
        if (mensagem.isEmpty()) mensagem = QStringLiteral("Falha ao enviar o XML de Integração Safe Trace para o romanenio <SEQUENCIAL_ROMANEIO>.");
        mensagem += respostas;
        // The replacement runs after the answers are appended and ignores letter case. For load
        // 815 the default message ends in "romanenio 815." followed by the answers.
        mensagem.replace(QStringLiteral("<SEQUENCIAL_ROMANEIO>"), QString::number(SequencialRomaneio), Qt::CaseInsensitive);
        // 4.
        QString assunto = existe ? texto(a, "ASSUNTO") : QString();
        if (assunto.isEmpty()) assunto = QStringLiteral("Falha envio/estrutura Integração Safe Trace");
        // 5. and 6.
        // Queued with the caller's work: undone with it, never committing it.
        platform::db::NaTransacaoDoChamador(platform::db::Database::byName(QStringLiteral("Data_Base")), [&] {
            // The number is drawn inside the same block as the insert, so both belong to the
            // caller's transaction.
            const long long id = velmo::RetornaSequencia(QStringLiteral("VELMO.SQ_NOTIFICACAO"));
            Sql(I_NotificacaoSafeTrace_SQL, {{"ID_NOTIFICACAO", id},
                                             {"ID_PROCESSO_NOTIFICACAO", existe ? a.FieldByName(QStringLiteral("ID_PROCESSO_NOTIFICACAO")).Value() : QVariant()},
                                             {"REMETENTE", existe ? texto(a, "REMETENTE_DEFAULT") : QString()},
                                             {"DESTINATARIO", destinatario},
                                             {"ASSUNTO", assunto},
                                             {"MENSAGEM", mensagem},
                                             {"CHAVE", idSafeTrace.isNull() ? QString() : idSafeTrace.toString()},
                                             {"CODIGO_EMPRESA", CodigoEmpresa}})
                .Exec();
        });
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // 7.
        platform::ui::MessageDlg(QStringLiteral("Erro ao gerar Notificação. Erro: ") + ExceptionMessage(e), platform::ui::MsgDlgType::mtError,
                                 platform::ui::mbOK);
    }
}

// Runs the whole export of one load, order by order. Gravar decides whether the texts are written
// anew; without it the sender uses those already stored.
void EnviaRomaneioSafeTrace(QString& /*XML*/, bool Gravar, qint64 SequencialRomaneio, qint64 CodigoEmpresa) {
    // 1.
    const Parametros p = leParametros(CodigoEmpresa);
    // This test comes before the checks on the settings, so a company that doesn't integrate is
    // never told about missing ones.
    if (!p.integra) return;
    // 2.
    if (p.url.isEmpty()) throw rtl::Exception(QStringLiteral("URL do webservice não está parametrizado!"));
    if (p.usuario.isEmpty()) throw rtl::Exception(QStringLiteral("O Usuário do webservice não está parametrizado!"));
    if (p.senha.isEmpty()) throw rtl::Exception(QStringLiteral("A Senha do webservice não está parametrizado!"));
    if (p.destinatario.isEmpty())
        throw rtl::Exception(
            QStringLiteral("O email do destinatário de Notificação em caso de falha de envio/estrutura não está parametrizado!"));
    // 3.
    const QString usuario = p.usuario.trimmed(), senha = p.senha.trimmed();
    QString respostas;
    try {
        Sql pedidos(Q_PedidosSafeTrace_SQL, {{"SEQUENCIAL_ROMANEIO", SequencialRomaneio}, {"SEQUENCIAL_PEDIDO", 0}});
        Query& q = pedidos.Open();
        std::vector<qint64> numeros;
        // The order numbers are copied out first, so the loop below, which runs many other
        // statements, does not depend on this query's position.
        for (q.First(); !q.Eof(); q.Next()) numeros.push_back(q.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsInteger());
        // The load's text holds every order exported so far, not only the last one.
        std::vector<st::pedido> exportados;
        for (const qint64 pedido : numeros) {
            // 3.1
            const st::romaneio r = CriaRomaneioSafeTrace(pedido, SequencialRomaneio);
            // 3.2
            if (Gravar) {
                // With orders 10, 11 and 12 the load's text holds 10 after the first pass, 10 and
                // 11 after the second, and all three at the end. If order 12 can't be built, the
                // text of the first two remains.
                for (const st::pedido& x : r.pedidos()) exportados.push_back(x);
                st::romaneio carga;
                carga.Setpedidos(exportados);
                GravaXMLSafeTrace(r, SequencialRomaneio, carga);
            }
            // 3.3
            respostas = EnviaPedidoSafeTrace(p.url, usuario, senha, pedido, SequencialRomaneio);
            // 3.4
            if (respostas.toUpper().contains(QLatin1String("FALHA")))
                throw rtl::Exception(respostas + QStringLiteral(" Pedido: ") + QString::number(pedido));
            // 3.5
            MarcaEnvioSafeTrace(SequencialRomaneio, QStringLiteral("E"));
        }
    } catch (const rtl::EAbort&) {
        // An abort leaves the load's state alone and queues no notification.
        throw;
    } catch (const std::exception& e) {
        // 4.
        const QString causa = ExceptionMessage(e);
        // State first, then the notice, then the error to the caller. respostas holds the answers
        // of the last sending that returned, so it is empty if the first order failed before it
        // was sent.
        AtualizaSituacaoSafeTrace(SequencialRomaneio, QStringLiteral("P"));
        NotificaFalhaSafeTrace(p.destinatario, respostas, CodigoEmpresa, p.idAutoTexto, SequencialRomaneio);
        throw rtl::Exception(QStringLiteral("Falha no envio do XML. Erro: ") + causa);
    }
}

// Sends the loads selected for the panel and writes the progress to its log.
void enviarSafeTrace(edoc::TPainelEDoc& painel, qint64 codigoEmpresa) {
    std::vector<qint64> cargas;
    {
        Sql romaneios(Q_RomaneioXMLSafeTrace_SQL, {});
        Query& q = romaneios.Open();
        for (q.First(); !q.Eof(); q.Next()) cargas.push_back(q.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsInteger());
    }
    for (const qint64 carga : cargas) {
        // One try block per load lets the next one go ahead after a failure.
        try {
            painel.exibirLog(QStringLiteral(" "), edoc::clBlack);
            painel.exibirLog(QStringLiteral("Iniciando o envio do XML da Safe Trace... Romaneio: ") + QString::number(carga), edoc::clBlack);
            QString xml;
            EnviaRomaneioSafeTrace(xml, true, carga, codigoEmpresa);
            painel.exibirLog(QStringLiteral("Envio do XML Concluído!"), edoc::clGreen);
        } catch (const rtl::EAbort&) {
            // An abort, unlike an error, ends the run, and the remaining loads are not sent.
            throw;
        } catch (const std::exception& e) {
            // The send queued its own failure notice; the clerk sees which load failed, and the
            // next load follows.
            painel.exibirLog(ExceptionMessage(e), edoc::clRed);
        }
    }
}

// Connects the export to the two places the panels call. The first hook passes a query that isn't
// needed and takes the company from the panel; the second already has the signature of
// enviarSafeTrace and is assigned directly. It has to run before a panel reaches its sending step.
void RegistraSafeTracePainel() {
    edoc::GanchosEnvio().EnviarSafeTrace = [](edoc::TF_eDoc_Nativo& painel, Query&) { enviarSafeTrace(painel, painel.empresaAtiva()); };
    edoc::PassosAposEnvio().EnviarSafeTrace = enviarSafeTrace;
}

}  // namespace integrations
