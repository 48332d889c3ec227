#include "integrations/U_IntegracaoMonitoramento.h"

#include <QColor>
#include <QFont>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimeZone>

#include <algorithm>
#include <vector>

#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_Cancelamento.h"
#include "edoc/U_eDoc_Nativo_Envio.h"
#include "edoc/U_PassosAposEnvio.h"
#include "frame/U_VELMO.h"
#include "integrations/U_IntegracaoMonitoramento_SQL.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Decimal.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"

namespace integrations {

using platform::db::Query;
using platform::db::Sql;
using platform::net::soap::Array;
using platform::net::soap::Kind;
using platform::net::soap::Message;
using platform::net::soap::Value;
using platform::net::soap::XsDateTime;
using platform::ui::ExceptionMessage;

// Named, so that the helpers do not meet those of the other units built with this one.
namespace monitoramento_soap {

struct Parametros {
    bool utiliza = false;
    QString layout, url, usuario, senha, codigoCancelamento;
};

Parametros leParametros(qint64 empresa) {
    Sql s(Q_ParametrosMonitoramento_SQL, {{"codigo_empresa", empresa}});
    Query& q = s.Open();
    Parametros p;
    if (q.IsEmpty()) return p;
    p.utiliza = q.FieldByName(QStringLiteral("UTILIZA_MONITORAMENTO_VIAGEM")).AsInteger() == 1;
    p.layout = q.FieldByName(QStringLiteral("LAYOUT_INTEGRACAO")).AsString();
    p.url = q.FieldByName(QStringLiteral("WEB_SERVICE_URL")).AsString();
    p.usuario = q.FieldByName(QStringLiteral("WEB_SERVICE_USUARIO")).AsString();
    p.senha = q.FieldByName(QStringLiteral("WEB_SERVICE_SENHA")).AsString();
    p.codigoCancelamento = q.FieldByName(QStringLiteral("CODIGO_CANCELAMENTO")).AsString();
    return p;
}

// Steps 2 and 3 of both operations: false (with the message, if any) when nothing may be sent.
bool parametrosValidos(const Parametros& p, QString& Mensagem) {
    if (!p.utiliza || p.layout != QLatin1String("R")) return false;
    if (p.url.isEmpty()) {
        Mensagem = QStringLiteral("URL do webservice não está parametrizado!");
        return false;
    }
    if (p.usuario.isEmpty()) {
        Mensagem = QStringLiteral("O Usuário do webservice não está parametrizado!");
        return false;
    }
    if (p.senha.isEmpty()) {
        Mensagem = QStringLiteral("A Senha do webservice não está parametrizado!");
        return false;
    }
    return true;
}

QString campo(Query& q, const char* nome) { return q.FieldByName(QString::fromLatin1(nome)).AsString(); }
qint64 inteiro(Query& q, const char* nome) { return q.FieldByName(QString::fromLatin1(nome)).AsInteger(); }
rtl::Decimal decimal(Query& q, const char* nome) {
    auto& f = q.FieldByName(QString::fromLatin1(nome));
    return f.IsNull() ? rtl::Decimal() : f.AsDecimal();
}
// A text column read as a decimal; empty or unreadable gives 0.
rtl::Decimal decimalTexto(Query& q, const char* nome) {
    try {
        const QString t = campo(q, nome).trimmed();
        return t.isEmpty() ? rtl::Decimal() : rtl::Decimal::fromString(t);
    } catch (const std::exception&) {
        return rtl::Decimal();
    }
}

// The database's local time as the instant it is; an empty column gives 30/12/1899 00:00.
XsDateTime instante(const QDateTime& local) {
    XsDateTime d;
    if (!local.isValid()) {
        d.date = QDate(1899, 12, 30);
        d.time = QTime(0, 0);
        return d;
    }
    const QDateTime utc = local.toUTC();
    d.date = utc.date();
    d.time = QTime(utc.time().hour(), utc.time().minute(), utc.time().second());
    d.zone = XsDateTime::Zone::Utc;
    return d;
}
XsDateTime instante(Query& q, const char* nome) {
    auto& f = q.FieldByName(QString::fromLatin1(nome));
    return instante(f.IsNull() ? QDateTime() : f.AsDateTime());
}
QDateTime localDe(const XsDateTime& d) {
    if (d.zone == XsDateTime::Zone::Utc) return QDateTime(d.date, d.time, Qt::UTC).toLocalTime();
    if (d.zone == XsDateTime::Zone::Offset) return QDateTime(d.date, d.time, Qt::OffsetFromUTC, d.offsetMinutes * 60).toLocalTime();
    return QDateTime(d.date, d.time);
}
bool antes(const XsDateTime& a, const XsDateTime& b) { return localDe(a) < localDe(b); }

rtl::Decimal umaCasa(const rtl::Decimal& v) { return v.roundHalfAwayFromZero(1); }

// General format: no trailing zeros, "." as separator, no grouping.
QString formatoGeral(const rtl::Decimal& v) {
    QString t = v.toString();
    if (t.contains(u'.')) {
        while (t.endsWith(u'0')) t.chop(1);
        if (t.endsWith(u'.')) t.chop(1);
    }
    if (t == QLatin1String("-0")) t = QStringLiteral("0");
    return t;
}

QString escapa(const QString& s) {
    QString r;
    r.reserve(s.size());
    for (QChar c : s) {
        if (c == u'&') r += QLatin1String("&amp;");
        else if (c == u'<') r += QLatin1String("&lt;");
        else if (c == u'>') r += QLatin1String("&gt;");
        else r += c;
    }
    return r;
}

QString nomeServico(TServico s) { return s == TServico::ImportarViagem ? QStringLiteral("ImportarViagem") : QStringLiteral("CancelarViagem"); }

}  // namespace monitoramento_soap

// --- the trip

void CarregaViagem(Message& Viagem, qint64 SequencialRomaneio) {
    using namespace monitoramento_soap;
    Sql cab(Q_ViagemMonitoramento_SQL, {{"sequencial_romaneio", SequencialRomaneio}});
    Query& v = cab.Open();
    // An empty trip would reach the service as a nameless load: refused instead.
    if (v.IsEmpty())
        throw rtl::Exception(QStringLiteral("Dados da viagem não encontrados para o Romaneio %1.").arg(SequencialRomaneio));
    Viagem.set(u"Identificador", QString::number(inteiro(v, "SEQUENCIAL_ROMANEIO")));
    for (const char16_t* m : {u"IdCliente", u"IdEmbarcador", u"IdUnidade", u"IdCooperativa", u"ViagemPrioritaria"}) Viagem.set(m, 0);
    Viagem.set(u"CNPJUnidade", campo(v, "CGC"));
    Viagem.set(u"IdTransportadora", inteiro(v, "SEQUENCIAL_TRANSPORTADORA"));
    Viagem.set(u"CodigoOrigem", campo(v, "CODIGO_MUNICIPIO_IBGE"));
    for (const char16_t* m : {u"Origem", u"Produto", u"Observacoes"}) Viagem.set(m, " ");
    Viagem.set(u"CodigoDestino", campo(v, "SEQUENCIAL_REGIAO_VENDA"));
    Viagem.set(u"Destino", campo(v, "NOME_REGIAO"));
    Viagem.set(u"TemperaturaMinima", inteiro(v, "TEMPERATURA_MINIMA"));
    Viagem.set(u"TemperaturaMaxima", inteiro(v, "TEMPERATURA_MAXIMA"));
    Viagem.set(u"Motorista", campo(v, "MOTORISTA"));
    Viagem.set(u"FoneMotorista", campo(v, "FONE_MOTORISTA"));
    Viagem.set(u"Placa", campo(v, "PLACA_VEICULO"));
    Viagem.set(u"Tipo", campo(v, "TIPO_MONITORAMENTO"));
    Viagem.set(u"Peso", decimal(v, "PESO_BRUTO"));
    Viagem.set(u"Cubagem", rtl::Decimal());

    const QDateTime agora = rtl::Now();
    rtl::Decimal valorViagem;
    XsDateTime inicio = instante(QDateTime()), fim = instante(QDateTime());
    bool primeira = true;
    Array entregas;
    Sql ent(Q_EntregasMonitoramento_SQL, {{"sequencial_romaneio", SequencialRomaneio}});
    Query& e = ent.Open();
    for (e.First(); !e.Eof(); e.Next()) {
        if (entregas.empty()) entregas.reserve(size_t(inteiro(e, "QUANTIDADE")));
        Message entrega = soap::ravex::newMessage("Entrega");
        entrega.set(u"Sequencia", inteiro(e, "SEQUENCIA"));
        entrega.set(u"Codigo", campo(e, "CODIGO"));
        entrega.set(u"Referencia", campo(e, "REFERENCIA"));
        entrega.set(u"Latitude", decimalTexto(e, "LATITUDE"));
        entrega.set(u"Longitude", decimalTexto(e, "LONGITUDE"));
        const XsDateTime ei = instante(e, "ESTIMATIVA_INICIO"), ef = instante(e, "ESTIMATIVA_FIM");
        entrega.set(u"EstimativaInicio", ei);
        entrega.set(u"EstimativaFim", ef);
        if (primeira || antes(ei, inicio)) inicio = ei;
        if (primeira || antes(fim, ef)) fim = ef;
        primeira = false;
        entrega.set(u"Cubagem", rtl::Decimal());
        entrega.set(u"Endereco", campo(e, "ENDERECO"));
        entrega.set(u"Bairro", campo(e, "BAIRRO"));
        entrega.set(u"Cidade", campo(e, "CIDADE"));

        rtl::Decimal peso, valor;
        Array notas;
        Sql nts(Q_NotasMonitoramento_SQL, {{"sequencial_romaneio", SequencialRomaneio},
                                           {"sequencial_local_entrega", inteiro(e, "SEQUENCIAL_LOCAL_ENTREGA")},
                                           {"codigo_cliente", inteiro(e, "CODIGO_CLIENTE")}});
        Query& n = nts.Open();
        for (n.First(); !n.Eof(); n.Next()) {
            if (notas.empty()) notas.reserve(size_t(inteiro(n, "QUANTIDADE")));
            Message nota = soap::ravex::newMessage("NotaFiscal");
            nota.set(u"Sequencia", inteiro(n, "ORDEM_CARREGAMENTO"));
            nota.set(u"Numero", campo(n, "NOTA_SAIDA"));
            nota.set(u"Serie", inteiro(n, "SERIE"));
            nota.set(u"TipoOperacao", "E");
            nota.set(u"Referencia", campo(n, "RAZAO_SOCIAL"));
            nota.set(u"EstimativaInicio", instante(n, "ESTIMATIVA"));
            nota.set(u"EstimativaFim", instante(n, "ESTIMATIVA"));
            nota.set(u"Peso", decimal(n, "PESO_BRUTO"));
            nota.set(u"PesoLiquido", decimal(n, "PESO_LIQUIDO"));
            nota.set(u"Cubagem", rtl::Decimal());
            nota.set(u"Valor", decimal(n, "VALOR_TOTAL"));
            nota.set(u"Observacoes", campo(n, "OBSERVACOES"));
            nota.set(u"CodigoVendedor", campo(n, "CODIGO_REPRESENTANTE"));
            nota.set(u"NomeVendedor", campo(n, "NOME_VENDEDOR"));
            nota.set(u"FoneVendedor", campo(n, "FONE_VENDEDOR"));
            nota.set(u"EmailVendedor", campo(n, "EMAIL_VENDEDOR"));
            for (const char16_t* m : {u"CodigoPromotor", u"CodigoSupervisor", u"CodigoGerente", u"NomePromotor", u"NomeSupervisor", u"NomeGerente",
                                      u"FonePromotor", u"FoneSupervisor", u"FoneGerente", u"EmailPromotor", u"EmailSupervisor", u"EmailGerente"})
                nota.set(m, " ");
            nota.set(u"DivisaoEmpresarial", 1);
            peso += decimal(n, "PESO_BRUTO");
            valor += decimal(n, "VALOR_TOTAL");

            Array itens;
            Sql its(Q_ItensMonitoramento_SQL, {{"sequencial_nota_saida", inteiro(n, "SEQUENCIAL_NOTA_SAIDA")}});
            Query& i = its.Open();
            for (i.First(); !i.Eof(); i.Next()) {
                const qint64 sequencia = inteiro(i, "SEQUENCIA");
                // The service numbers items in one byte: the 256th would go out as item 0.
                if (sequencia > 255)
                    throw rtl::Exception(QStringLiteral("A Nota Fiscal %1 tem mais de 255 itens; o serviço de monitoramento aceita até 255.")
                                             .arg(campo(n, "NOTA_SAIDA")));
                Message item = soap::ravex::newMessage("Item");
                item.set(u"Sequencia", sequencia);
                item.set(u"Codigo", campo(i, "CODIGO_PRODUTO"));
                item.set(u"Descricao", campo(i, "DESCRICAO"));
                item.set(u"Unidade", campo(i, "UNIDADE"));
                item.set(u"Quantidade", decimal(i, "QUANTIDADE"));
                item.set(u"ValorUnitario", decimal(i, "VALOR_UNITARIO"));
                item.set(u"PesoUnitario", decimal(i, "PESO"));
                item.set(u"PesoTotalLiquido", decimal(i, "PESO"));
                item.set(u"PesoTotalBruto", decimal(i, "PESO_BRUTO"));
                item.set(u"PesoLiquidoUnitario", rtl::Decimal());
                item.set(u"CubagemUnitaria", rtl::Decimal());
                item.set(u"Lote", " ");
                item.set(u"FabricadoEm", instante(i, "DATA_PRODUCAO"));
                item.set(u"ValidoAte", instante(i, "DATA_VALIDADE"));
                auto& validade = i.FieldByName(QStringLiteral("DATA_VALIDADE"));
                item.set(u"DiasValidade", validade.IsNull() ? qint64(0) : agora.secsTo(validade.AsDateTime()) / 86400);
                itens.push_back(std::move(item));
            }
            nota.set(u"Itens", std::move(itens));
            notas.push_back(std::move(nota));
        }
        entrega.set(u"Peso", umaCasa(peso));
        entrega.set(u"Valor", umaCasa(valor));
        entrega.set(u"NotasFiscais", std::move(notas));
        valorViagem += valor;
        entregas.push_back(std::move(entrega));
    }
    Viagem.set(u"Entregas", std::move(entregas));
    Viagem.set(u"Valor", umaCasa(valorViagem));
    Viagem.set(u"EstimativaInicio", inicio);
    Viagem.set(u"EstimativaFim", fim);
}

// --- the stored documents

void SerializaObjetoXML(QString& Xml, const QString& Nome, const Message& Objeto) {
    using namespace monitoramento_soap;
    Xml += u'<' + Nome + u'>';
    int indice = 0;
    for (const auto& m : Objeto.cls().members) {
        const QString nome = QString::fromLatin1(m.name);
        const bool presente = Objeto.isStored(indice);
        const Value& v = Objeto.at(indice);
        ++indice;
        if (m.kind == Kind::Class || m.kind == Kind::Array) {
            if (v.isNil() || (m.kind == Kind::Array && v.array().empty())) {
                Xml += u'<' + nome + QStringLiteral("/>");
                continue;
            }
            if (m.kind == Kind::Class) {
                SerializaObjetoXML(Xml, nome, v.message());
                continue;
            }
            Xml += u'<' + nome + u'>';
            for (const Value& item : v.array()) SerializaObjetoXML(Xml, QString::fromLatin1(item.message().cls().name), item.message());
            Xml += QStringLiteral("</") + nome + u'>';
            continue;
        }
        QString texto;
        switch (m.kind) {
        case Kind::Int:
        case Kind::Long:
        case Kind::Short:
        case Kind::UnsignedByte:
            texto = QString::number(v.isNil() ? 0 : v.toInt());
            break;
        case Kind::Boolean:
            texto = (!v.isNil() && v.toBool()) ? QStringLiteral("True") : QStringLiteral("False");
            break;
        case Kind::Decimal:
            if (presente && !v.isNil()) texto = formatoGeral(v.toDecimal());
            break;
        case Kind::DateTime:
            if (presente && !v.isNil()) texto = localDe(v.toDateTime()).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            break;
        default:
            texto = escapa(v.toString());
        }
        Xml += texto.isEmpty() ? u'<' + nome + QStringLiteral("/>") : u'<' + nome + u'>' + texto + QStringLiteral("</") + nome + u'>';
    }
    Xml += QStringLiteral("</") + Nome + u'>';
}

QString GeraXMLViagem(TServico Servico, const QString& Namespace, const Message& Objeto, bool Resposta, const QString& Login) {
    using namespace monitoramento_soap;
    const QString operacao = nomeServico(Servico) + (Resposta ? QStringLiteral("Response") : QString());
    QString xml = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
        "<soap:Envelope xmlns:soap=\"schemas.xmlsoap.org/soap/envelope/\" xmlns:xsd=\"w3.org/2001/XMLSchema\" "
        "xmlns:xsi=\"w3.org/2001/XMLSchema-instance\"><soap:Body>");
    xml += u'<' + operacao + QStringLiteral(" xmlns=\"") + escapa(Namespace).replace(u'"', QLatin1String("&quot;")) + QStringLiteral("\">");
    if (!Resposta) {
        // The copy never holds the password.
        xml += QStringLiteral("<Login xmlns=\"\">") + escapa(Login) + QStringLiteral("</Login><Senha xmlns=\"\"></Senha>");
    }
    SerializaObjetoXML(xml, Resposta ? operacao : QString::fromLatin1(Objeto.cls().name), Objeto);
    xml += QStringLiteral("</") + operacao + QStringLiteral("></soap:Body></soap:Envelope>");
    return xml;
}

// --- recording

void GravaEnvioMonitoramento(const QString& XMLEnvio, const QString& XMLRetorno, int Id, qint64 SequencialRomaneio) {
    const bool aceito = Id >= 1;
    Sql(U_EnvioMonitoramento_SQL,
        {{"XML_ENVIO_MONITORAMENTO", XMLEnvio},
         {"XML_RETORNO_MONITORAMENTO", XMLRetorno},
         {"STATUS_MONITORAMENTO", aceito ? QStringLiteral("A") : QStringLiteral("P")},
         {"DATA_ENVIO_MONITORAMENTO", aceito ? QVariant(velmo::RetornaDataServidor()) : QVariant(QMetaType(QMetaType::QDateTime))},
         {"USUARIO_ENVIO_MONITORAMENTO", aceito ? QVariant(velmo::RetornaUsuario()) : QVariant(QMetaType(QMetaType::QString))},
         {"PROTOCOLO_ENVIO_MONI", aceito ? QVariant(qint64(Id)) : QVariant(QMetaType(QMetaType::LongLong))},
         {"SEQUENCIAL_ROMANEIO", SequencialRomaneio}})
        .Exec();
}

void GravaCancelamentoMonitoramento(int Id, qint64 SequencialRomaneio) {
    if (Id <= 0) return;
    Sql(U_CancelamentoMonitoramento_SQL, {{"DATA_CANCELAMENTO_MONI", velmo::RetornaDataServidor()},
                                          {"USUARIO_CANCELAMENTO_MONI", velmo::RetornaUsuario()},
                                          {"SEQUENCIAL_ROMANEIO", SequencialRomaneio}})
        .Exec();
}

// --- the operations

void EnviaViagemMonitoramento(QString& XMLEnvio, QString& XMLRetorno, int& Protocolo, qint64 CodigoEmpresa, qint64 SequencialRomaneio,
                              bool Gravar, QString& Mensagem) {
    using namespace monitoramento_soap;
    Mensagem.clear();
    XMLEnvio.clear();
    XMLRetorno.clear();
    Protocolo = -1;
    try {
        const Parametros p = leParametros(CodigoEmpresa);
        if (!parametrosValidos(p, Mensagem)) return;
        // Numbers are formatted explicitly with "."; no process-wide setting is touched.
        auto proxy = soap::ravex::GetSiviraFullWebServiceSoap(false, p.url);
        Message viagem = soap::ravex::newMessage("Viagem");
        CarregaViagem(viagem, SequencialRomaneio);
        XMLEnvio = GeraXMLViagem(TServico::ImportarViagem, p.url, viagem, false, p.usuario);
        const soap::ravex::Retorno2 r = proxy->ImportarViagem(p.usuario, p.senha, viagem);
        XMLRetorno = GeraXMLViagem(TServico::ImportarViagem, p.url, r.retorno, true);
        const int id = r.Id();
        Mensagem = QString::number(id) + QStringLiteral(" - ") + r.Mensagem();
        Protocolo = id;
        if (Gravar) {
            try {
                GravaEnvioMonitoramento(XMLEnvio, XMLRetorno, id, SequencialRomaneio);
            } catch (const rtl::EAbort&) {
                throw;
            } catch (const std::exception& e) {
                // The service holds the trip, the load does not: not a success for the panel.
                Protocolo = -1;
                Mensagem = QStringLiteral("Falha no envio do XML. Erro: ") + ExceptionMessage(e) +
                           QStringLiteral(" (viagem %1 aceita pelo serviço e não gravada no romaneio)").arg(id);
            }
        }
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        Mensagem = QStringLiteral("Falha no envio do XML. Erro: ") + ExceptionMessage(e);
    }
}

void CancelaViagemMonitoramento(int IdViagem, const QString& Identificador, const QString& Cnpj, qint64 CodigoEmpresa, QString& XMLRetorno,
                                int& IdRetorno, bool Gravar, QString& Mensagem) {
    using namespace monitoramento_soap;
    Mensagem.clear();
    XMLRetorno.clear();
    IdRetorno = -1;
    try {
        const Parametros p = leParametros(CodigoEmpresa);
        if (!parametrosValidos(p, Mensagem)) return;
        // The load is found by its number: checked before the service cancels anything.
        bool ok = false;
        const qint64 romaneio = Identificador.trimmed().toLongLong(&ok);
        if (Gravar && !ok) throw rtl::EConvertError(QStringLiteral("'%1' não é um número de romaneio válido").arg(Identificador));
        auto proxy = soap::ravex::GetSiviraFullWebServiceSoap(false, p.url);
        const soap::ravex::Retorno2 r = proxy->CancelarViagem(p.usuario, p.senha, IdViagem, Identificador, Cnpj, p.codigoCancelamento);
        XMLRetorno = GeraXMLViagem(TServico::CancelarViagem, p.url, r.retorno, true);
        IdRetorno = r.Id();
        Mensagem = QString::number(IdRetorno) + QStringLiteral(" - ") + r.Mensagem();
        if (Gravar) GravaCancelamentoMonitoramento(IdRetorno, romaneio);
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        Mensagem = QStringLiteral("Falha no envio do XML. Erro: ") + ExceptionMessage(e);
    }
}

// --- the log and the panel

void AdicionaMensagemLog(platform::ui::Memo* Log, const QString& Texto, int Cor) {
    if (!Log) return;
    QTextCharFormat formato;
    formato.setForeground(QColor(Cor & 0xFF, (Cor >> 8) & 0xFF, (Cor >> 16) & 0xFF));
    formato.setFontWeight(Cor == 0 ? QFont::Normal : QFont::Bold);
    QTextCursor c(Log->document());
    c.movePosition(QTextCursor::End);
    if (!Log->document()->isEmpty()) c.insertBlock();
    c.insertText(Texto, formato);
    Log->moveCursor(QTextCursor::End);
    if (platform::ui::PodeFocar(Log)) Log->setFocus();
    Log->repaint();
    platform::ui::Application::ProcessMessages();
}

namespace {

struct RomaneioMonitoramento {
    qint64 romaneio;
    int protocolo;
};

// The loads of the selected notes that the step may act on; read whole before any service is
// called, since each call records on the load and commits.
std::vector<RomaneioMonitoramento> romaneiosMonitoramento(bool cancelamento) {
    std::vector<RomaneioMonitoramento> cargas;
    Sql romaneios(Q_RomaneioEnvioXMLMonitoramento_SQL, {});
    Query& q = romaneios.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        if (q.FieldByName(QStringLiteral("UTILIZA_SISTEMA_MONITORAMENTO")).AsInteger() != 1 ||
            q.FieldByName(QStringLiteral("POSSUI_NOTA_PENDENTES")).AsInteger() > 0)
            continue;
        const QString estado = q.FieldByName(QStringLiteral("STATUS_MONITORAMENTO")).AsString().trimmed();
        const bool elegivel = cancelamento ? (estado == QLatin1String("A") || estado == QLatin1String("M")) &&
                                                 q.FieldByName(QStringLiteral("POSSUI_NOTA_APROVADAS")).AsInteger() <= 0
                                           : estado == QLatin1String("P");
        if (!elegivel) continue;
        const qint64 romaneio = q.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsInteger();
        // A master load named by two of its transshipments goes once.
        if (std::any_of(cargas.begin(), cargas.end(), [&](const RomaneioMonitoramento& c) { return c.romaneio == romaneio; })) continue;
        cargas.push_back({romaneio, int(q.FieldByName(QStringLiteral("PROTOCOLO_ENVIO_MONI")).AsInteger())});
    }
    return cargas;
}

}  // namespace

void enviarViagemMonitoramento(edoc::TPainelEDoc& painel, qint64 codigoEmpresa) {
    for (const RomaneioMonitoramento& c : romaneiosMonitoramento(false)) {
        const QString carga = QString::number(c.romaneio);
        try {
            painel.exibirLog(QStringLiteral(" "), edoc::clBlack);
            painel.exibirLog(QStringLiteral("Iniciando o envio do XML da Viagem... Romaneio: ") + carga, edoc::clBlack);
            QString envio, retorno, mensagem;
            int protocolo = -1;
            EnviaViagemMonitoramento(envio, retorno, protocolo, codigoEmpresa, c.romaneio, true, mensagem);
            if (protocolo < 1) {
                painel.exibirLog(QStringLiteral("Erro: ") + mensagem, edoc::clRed);
            } else {
                painel.exibirLog(QStringLiteral("Envio do XML Concluído!"), edoc::clGreen);
                painel.exibirLog(mensagem, edoc::clGreen);
            }
        } catch (const rtl::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            painel.exibirLog(QStringLiteral("Falha ao enviar o XML da Viagem Monitoramento do Romaneio: ") + carga + QStringLiteral(". Erro: ") +
                                 ExceptionMessage(e),
                             edoc::clRed);
        }
    }
}

void cancelarViagemMonitoramento(edoc::TPainelEDoc& painel, qint64 codigoEmpresa) {
    for (const RomaneioMonitoramento& c : romaneiosMonitoramento(true)) {
        const QString carga = QString::number(c.romaneio);
        try {
            painel.exibirLog(QString(), edoc::clBlack);
            painel.exibirLog(QStringLiteral("Iniciando o cancelamento da Integração da Viagem..."), edoc::clBlack);
            QString retorno, mensagem;
            int id = -1;
            CancelaViagemMonitoramento(c.protocolo, carga, QString(), codigoEmpresa, retorno, id, true, mensagem);
            if (id < 1) {
                painel.exibirLog(QStringLiteral("Erro: ") + mensagem, edoc::clRed);
            } else {
                painel.exibirLog(QStringLiteral("Integração Viagem Cancelada! ") + mensagem, edoc::clGreen);
                painel.exibirLog(mensagem, edoc::clGreen);
            }
        } catch (const rtl::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            painel.exibirLog(QStringLiteral("Falha ao enviar o XML da Viagem Monitoramento do Romaneio: ") + carga + QStringLiteral(". Erro: ") +
                                 ExceptionMessage(e),
                             edoc::clRed);
        }
    }
}

void RegistraIntegracaoMonitoramentoPainel() {
    edoc::GanchosEnvio().EnviarIntegracaoMonitoramento = [](edoc::TF_eDoc_Nativo& painel, Query&) {
        enviarViagemMonitoramento(painel, painel.empresaAtiva());
    };
    edoc::GanchosCancelamento().CancelarIntegracaoMonitoramento = [](edoc::TF_eDoc_Nativo& painel, Query&) {
        cancelarViagemMonitoramento(painel, painel.empresaAtiva());
    };
    edoc::PassosAposEnvio().EnviarViagemMonitoramento = enviarViagemMonitoramento;
    edoc::PassosAposEnvio().CancelarViagemMonitoramento = cancelarViagemMonitoramento;
}

}  // namespace integrations
