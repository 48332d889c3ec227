#include "platform/fiscal/DocumentosAuxiliares.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPageSize>
#include <QUuid>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/db/DataSet.h"
#include "platform/fiscal/DocumentosAuxiliares_Leiautes.h"
#include "platform/os/Shell.h"
#include "platform/print/Report.h"
#include "platform/rtl/Decimal.h"
#include "platform/rtl/Format.h"

namespace platform::fiscal {

using namespace auxiliar;
using platform::print::BandaRelatorio;
using platform::print::ElementoRelatorio;
using platform::print::Relatorio;
using platform::print::TipoBanda;

namespace {

constexpr double kUnidadesPorMm = 96.0 / 25.4;
double U(double mm) { return mm * kUnidadesPorMm; }

QString T(const char* s) { return QString::fromUtf8(s); }

QString Digitos(const QString& s) {
    QString r;
    for (QChar c : s)
        if (c.isDigit()) r += c;
    return r;
}

QString FormataDoc(const QString& doc) {
    const QString d = Digitos(doc);
    if (d.size() == 14)
        return QStringLiteral("%1.%2.%3/%4-%5").arg(d.mid(0, 2), d.mid(2, 3), d.mid(5, 3), d.mid(8, 4), d.mid(12, 2));
    if (d.size() == 11) return QStringLiteral("%1.%2.%3-%4").arg(d.mid(0, 3), d.mid(3, 3), d.mid(6, 3), d.mid(9, 2));
    return doc;
}

QString FormataCep(const QString& cep) {
    const QString d = Digitos(cep);
    return d.size() == 8 ? d.left(5) + u'-' + d.mid(5) : cep;
}

// "2026-12-15T08:30:00-03:00" (or a date alone) as the issuer's local date and time.
QString Data(const QString& iso) {
    if (iso.size() < 10) return {};
    return iso.mid(8, 2) + u'/' + iso.mid(5, 2) + u'/' + iso.left(4);
}
QString Hora(const QString& iso) { return iso.size() >= 19 ? iso.mid(11, 8) : QString(); }
QString DataHora(const QString& iso) { return (Data(iso) + u' ' + Hora(iso)).trimmed(); }

QString Numero(const QString& texto, int casas, bool zeroQuandoVazio = false) {
    rtl::Decimal d;
    if (texto.isEmpty()) return zeroQuandoVazio ? rtl::FormataNumero(rtl::Decimal(), casas) : QString();
    if (!rtl::Decimal::tryParse(texto, d)) return texto;
    return rtl::FormataNumero(d, casas);
}

QString Formata(const QString& valor, const QString& formato) {
    if (formato.isEmpty()) return valor;
    if (formato == QLatin1String("doc")) return FormataDoc(valor);
    if (formato == QLatin1String("cep")) return FormataCep(valor);
    if (formato == QLatin1String("data")) return Data(valor);
    if (formato == QLatin1String("hora")) return Hora(valor);
    if (formato == QLatin1String("datahora")) return DataHora(valor);
    if (formato == QLatin1String("v2")) return Numero(valor, 2);
    if (formato == QLatin1String("t2")) return Numero(valor, 2, true);
    if (formato == QLatin1String("v3")) return Numero(valor, 3);
    if (formato == QLatin1String("v4") || formato == QLatin1String("q")) return Numero(valor, 4);
    if (formato == QLatin1String("int")) return Numero(valor, 0);
    return valor;
}

QString Junta(const QStringList& partes, const QString& sep) {
    QStringList r;
    for (const QString& p : partes)
        if (!p.trimmed().isEmpty()) r << p.trimmed();
    return r.join(sep);
}

QString Tx(pugi::xml_node n, const char* caminho) { return DocumentoAutorizado::Texto(n, caminho); }

QString NumeroAgrupado(const QString& n) {
    const QString p = n.rightJustified(9, u'0');
    return p.mid(0, 3) + u'.' + p.mid(3, 3) + u'.' + p.mid(6, 3);
}

QString Endereco(pugi::xml_node e) {
    QString r = Junta({Tx(e, "xLgr"), Tx(e, "nro")}, QStringLiteral(", "));
    if (!Tx(e, "xCpl").isEmpty()) r += QStringLiteral(" - ") + Tx(e, "xCpl");
    return r;
}

QString DocDe(pugi::xml_node n) {
    if (!Tx(n, "CNPJ").isEmpty()) return FormataDoc(Tx(n, "CNPJ"));
    if (!Tx(n, "CPF").isEmpty()) return FormataDoc(Tx(n, "CPF"));
    return Tx(n, "idEstrangeiro");
}

// The first element child (the ICMS group of an item, whatever its CST).
pugi::xml_node Primeiro(pugi::xml_node n) {
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element) return c;
    return {};
}

QString Avisos(const DocumentoAutorizado& d) {
    if (!d.homologacao()) return {};
    switch (d.tipo()) {
        case TipoDfe::NFe: return QStringLiteral("NF-E EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL");
        case TipoDfe::NFCe: return QStringLiteral("EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL");
        case TipoDfe::CTe: return QStringLiteral("CT-E EMITIDO EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL");
        case TipoDfe::MDFe: return QStringLiteral("MDF-E EMITIDO EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL");
    }
    return {};
}

// The notice of a contingency form, by document and tpEmis, with its entry and reason.
QString Contingencia(const DocumentoAutorizado& d) {
    const int t = d.tipoEmissao();
    if (t == 1) return {};
    QString aviso;
    switch (d.tipo()) {
        case TipoDfe::NFe:
            aviso = t == 2 ? QStringLiteral("DANFE EM CONTINGÊNCIA - IMPRESSO EM FORMULÁRIO DE SEGURANÇA (FS)")
                    : t == 4 ? QStringLiteral("DANFE IMPRESSO EM CONTINGÊNCIA - EPEC REGULARMENTE RECEBIDA PELA RECEITA FEDERAL DO BRASIL")
                    : t == 5 ? QStringLiteral("DANFE EM CONTINGÊNCIA - IMPRESSO EM DECORRÊNCIA DE PROBLEMAS TÉCNICOS")
                    : t == 6 ? QStringLiteral("NF-E EMITIDA EM CONTINGÊNCIA (SVC-AN)")
                    : t == 7 ? QStringLiteral("NF-E EMITIDA EM CONTINGÊNCIA (SVC-RS)")
                             : QStringLiteral("NF-E EMITIDA EM CONTINGÊNCIA");
            break;
        case TipoDfe::NFCe:
            aviso = QStringLiteral("EMITIDA EM CONTINGÊNCIA");
            if (!d.temProtocolo()) aviso += QStringLiteral(" - Pendente de autorização");
            return aviso;
        case TipoDfe::CTe:
            aviso = t == 4   ? QStringLiteral("DACTE IMPRESSO EM CONTINGÊNCIA - EPEC REGULARMENTE RECEBIDA PELA SVC")
                    : t == 5 ? QStringLiteral("DACTE EM CONTINGÊNCIA - IMPRESSO EM DECORRÊNCIA DE PROBLEMAS TÉCNICOS")
                    : t == 7 ? QStringLiteral("CT-E EMITIDO EM CONTINGÊNCIA (SVC-RS)")
                    : t == 8 ? QStringLiteral("CT-E EMITIDO EM CONTINGÊNCIA (SVC-SP)")
                             : QStringLiteral("CT-E EMITIDO EM CONTINGÊNCIA");
            break;
        case TipoDfe::MDFe: aviso = QStringLiteral("DAMDFE EM CONTINGÊNCIA - IMPRESSO EM DECORRÊNCIA DE PROBLEMAS TÉCNICOS"); break;
    }
    return aviso;
}

// The entry into contingency and its reason, printed with the additional information.
QString MotivoContingencia(const DocumentoAutorizado& d) {
    if (d.tipoEmissao() == 1) return {};
    const QString entrada = d.Texto("ide/dhCont");
    const QString motivo = d.Texto("ide/xJust");
    return Junta({entrada.isEmpty() ? QString() : QStringLiteral("ENTRADA EM CONTINGÊNCIA EM ") + DataHora(entrada),
                  motivo.isEmpty() ? QString() : QStringLiteral("MOTIVO: ") + motivo},
                 QStringLiteral(" - "));
}

using Valores = QHash<QString, QString>;

void Emitente(const DocumentoAutorizado& d, Valores& v) {
    const pugi::xml_node e = d.inf().child("emit");
    const pugi::xml_node end = e.child("enderEmit");
    v["enderecoEmit"] = Endereco(end);
    v["bairroCepEmit"] = Junta({Tx(end, "xBairro"), FormataCep(Tx(end, "CEP"))}, QStringLiteral(" - "));
    v["municipioEmit"] = Junta({Tx(end, "xMun"), Tx(end, "UF")}, QStringLiteral(" - "));
    v["foneEmit"] = Tx(end, "fone").isEmpty() ? QString() : QStringLiteral("Fone: ") + Tx(end, "fone");
    v["cnpjIeEmit"] = Junta({QStringLiteral("CNPJ: ") + DocDe(e), Tx(e, "IE").isEmpty() ? QString() : QStringLiteral("IE: ") + Tx(e, "IE")},
                            QStringLiteral("   "));
    v["chave"] = ChaveAgrupada(d.chave());
    v["chaveDigitos"] = d.chave();
    v["protocolo"] = d.temProtocolo() ? d.protocolo() + QStringLiteral(" - ") + DataHora(d.recebimento()) : QString();
    v["aviso"] = Avisos(d);
    v["contingencia"] = Contingencia(d);
}

void Danfe(const DocumentoAutorizado& d, Valores& v) {
    const pugi::xml_node inf = d.inf();
    v["numero"] = QStringLiteral("Nº ") + NumeroAgrupado(d.Texto("ide/nNF"));
    v["serie"] = QStringLiteral("SÉRIE ") + d.Texto("ide/serie").rightJustified(3, u'0');
    v["recebemos"] = QStringLiteral("RECEBEMOS DE ") + d.Texto("emit/xNome") +
                     QStringLiteral(" OS PRODUTOS E/OU SERVIÇOS CONSTANTES DA NOTA FISCAL ELETRÔNICA INDICADA AO LADO");
    const pugi::xml_node dest = inf.child("dest");
    v["docDest"] = DocDe(dest);
    v["enderecoDest"] = Endereco(dest.child("enderDest"));
    const pugi::xml_node fat = inf.child("cobr").child("fat");
    if (fat)
        v["fatura"] = Junta({QStringLiteral("FATURA ") + Tx(fat, "nFat"), QStringLiteral("VALOR ORIGINAL R$ ") + Numero(Tx(fat, "vOrig"), 2, true),
                             QStringLiteral("DESCONTO R$ ") + Numero(Tx(fat, "vDesc"), 2, true),
                             QStringLiteral("VALOR LÍQUIDO R$ ") + Numero(Tx(fat, "vLiq"), 2, true)},
                            QStringLiteral("     "));
    QStringList dups;
    for (pugi::xml_node dup : inf.child("cobr").children("dup"))
        dups << Tx(dup, "nDup") + QStringLiteral(" - ") + Data(Tx(dup, "dVenc")) + QStringLiteral(" - R$ ") + Numero(Tx(dup, "vDup"), 2);
    // Five a line, on two lines: more would not fit the box.
    v["duplicatas1"] = dups.mid(0, 5).join(QStringLiteral("     "));
    v["duplicatas2"] = dups.mid(5, 5).join(QStringLiteral("     "));
    static const QHash<QString, QString> kFrete{{"0", "0-Remetente"},          {"1", "1-Destinatário"},         {"2", "2-Terceiros"},
                                                {"3", "3-Próprio Remetente"}, {"4", "4-Próprio Destinatário"}, {"9", "9-Sem Transporte"}};
    v["modFrete"] = kFrete.value(d.Texto("transp/modFrete"), d.Texto("transp/modFrete"));
    v["docTransp"] = DocDe(inf.child("transp").child("transporta"));
    QStringList info;
    info << MotivoContingencia(d) << d.Texto("infAdic/infAdFisco") << d.Texto("infAdic/infCpl");
    for (pugi::xml_node o : inf.child("infAdic").children("obsCont"))
        info << T(o.attribute("xCampo").value()) + QStringLiteral(": ") + Tx(o, "xTexto");
    v["infCpl"] = Junta(info, QStringLiteral("\n"));
}

void Danfce(const DocumentoAutorizado& d, Valores& v) {
    const pugi::xml_node inf = d.inf();
    int itens = 0;
    for (pugi::xml_node x : inf.children("det")) {
        Q_UNUSED(x);
        ++itens;
    }
    v["qtdItens"] = QString::number(itens);
    static const QHash<QString, QString> kPagamento{
        {"01", "Dinheiro"},          {"02", "Cheque"},         {"03", "Cartão de Crédito"},     {"04", "Cartão de Débito"},
        {"05", "Crédito Loja"},      {"10", "Vale Alimentação"}, {"11", "Vale Refeição"},        {"12", "Vale Presente"},
        {"13", "Vale Combustível"},  {"15", "Boleto Bancário"}, {"16", "Depósito Bancário"},     {"17", "Pagamento Instantâneo (PIX)"},
        {"18", "Transferência bancária"}, {"19", "Programa de fidelidade"}, {"90", "Sem pagamento"}, {"99", "Outros"}};
    int i = 0;
    for (pugi::xml_node p : inf.child("pag").children("detPag")) {
        if (++i > 3) break;
        const QString n = QString::number(i);
        v["pag" + n] = kPagamento.value(Tx(p, "tPag"), Tx(p, "xPag"));
        v["pag" + n + "v"] = Numero(Tx(p, "vPag"), 2);
    }
    const pugi::xml_node dest = inf.child("dest");
    if (!Tx(dest, "CPF").isEmpty() || !Tx(dest, "CNPJ").isEmpty() || !Tx(dest, "idEstrangeiro").isEmpty()) {
        const QString tipo = !Tx(dest, "CPF").isEmpty() ? QStringLiteral("CPF") : !Tx(dest, "CNPJ").isEmpty() ? QStringLiteral("CNPJ") : QStringLiteral("ID");
        v["consumidor"] = QStringLiteral("CONSUMIDOR - ") + tipo + u' ' + DocDe(dest);
        v["consumidorNome"] = Tx(dest, "xNome");
    } else {
        v["consumidor"] = QStringLiteral("CONSUMIDOR NÃO IDENTIFICADO");
    }
    v["identificacao"] = QStringLiteral("NFC-e nº %1 Série %2 %3")
                             .arg(d.Texto("ide/nNF").rightJustified(9, u'0'), d.Texto("ide/serie").rightJustified(3, u'0'), DataHora(d.Texto("ide/dhEmi")));
    if (d.temProtocolo()) {
        v["protocoloNfce"] = QStringLiteral("Protocolo de autorização: ") + d.protocolo();
        v["dataAutorizacao"] = QStringLiteral("Data de autorização: ") + DataHora(d.recebimento());
    }
    v["infAdicNfce"] = Junta({MotivoContingencia(d), d.Texto("infAdic/infCpl")}, QStringLiteral("\n"));
    const QString trib = d.Texto("total/ICMSTot/vTotTrib");
    if (!trib.isEmpty()) v["tributos"] = QStringLiteral("Tributos Totais Incidentes (Lei Federal 12.741/2012): R$ ") + Numero(trib, 2);
}

void Parte(pugi::xml_node p, const char* endereco, const QString& prefixo, Valores& v) {
    if (!p) return;
    const pugi::xml_node e = p.child(endereco);
    v[prefixo + "Nome"] = Tx(p, "xNome");
    v[prefixo + "Endereco"] = Junta({Endereco(e), Tx(e, "xBairro")}, QStringLiteral(" - "));
    v[prefixo + "Municipio"] = Junta({Tx(e, "xMun"), Tx(e, "UF"), Tx(e, "CEP").isEmpty() ? QString() : QStringLiteral("CEP ") + FormataCep(Tx(e, "CEP"))},
                                     QStringLiteral(" - "));
    v[prefixo + "Doc"] = Junta({QStringLiteral("CNPJ/CPF: ") + DocDe(p), Tx(p, "IE").isEmpty() ? QString() : QStringLiteral("IE: ") + Tx(p, "IE")},
                               QStringLiteral("   "));
}

void Dacte(const DocumentoAutorizado& d, Valores& v) {
    const pugi::xml_node inf = d.inf();
    static const QHash<QString, QString> kModal{{"01", "RODOVIÁRIO"}, {"02", "AÉREO"},     {"03", "AQUAVIÁRIO"},
                                                {"04", "FERROVIÁRIO"}, {"05", "DUTOVIÁRIO"}, {"06", "MULTIMODAL"}};
    static const QHash<QString, QString> kTipo{{"0", "NORMAL"}, {"1", "COMPLEMENTO DE VALORES"}, {"2", "ANULAÇÃO"}, {"3", "SUBSTITUTO"}};
    static const QHash<QString, QString> kServico{
        {"0", "NORMAL"}, {"1", "SUBCONTRATAÇÃO"}, {"2", "REDESPACHO"}, {"3", "REDESPACHO INTERMEDIÁRIO"}, {"4", "SERVIÇO VINCULADO A MULTIMODAL"}};
    v["modal"] = kModal.value(d.Texto("ide/modal"), d.Texto("ide/modal"));
    v["tpCTe"] = kTipo.value(d.Texto("ide/tpCTe"), d.Texto("ide/tpCTe"));
    v["tpServ"] = kServico.value(d.Texto("ide/tpServ"), d.Texto("ide/tpServ"));
    v["cfopNat"] = Junta({d.Texto("ide/CFOP"), d.Texto("ide/natOp")}, QStringLiteral(" - "));
    v["inicio"] = Junta({d.Texto("ide/xMunIni"), d.Texto("ide/UFIni")}, QStringLiteral(" - "));
    v["termino"] = Junta({d.Texto("ide/xMunFim"), d.Texto("ide/UFFim")}, QStringLiteral(" - "));
    Parte(inf.child("rem"), "enderReme", QStringLiteral("rem"), v);
    Parte(inf.child("dest"), "enderDest", QStringLiteral("dest"), v);
    Parte(inf.child("exped"), "enderExped", QStringLiteral("exped"), v);
    Parte(inf.child("receb"), "enderReceb", QStringLiteral("receb"), v);
    // The payer: one of the parties by its role, or its own data.
    const QString papel = d.Texto("ide/toma3/toma");
    static const char* kPapeis[] = {"rem", "exped", "receb", "dest"};
    if (!papel.isEmpty() && papel.toInt() >= 0 && papel.toInt() <= 3) {
        const QString p = T(kPapeis[papel.toInt()]);
        v["tomNome"] = v.value(p + "Nome");
        v["tomDados"] = Junta({v.value(p + "Doc"), v.value(p + "Endereco"), v.value(p + "Municipio")}, QStringLiteral("   "));
    } else if (const pugi::xml_node t = inf.child("ide").child("toma4")) {
        Parte(t, "enderToma", QStringLiteral("toma"), v);
        v["tomNome"] = v.value("tomaNome");
        v["tomDados"] = Junta({v.value("tomaDoc"), v.value("tomaEndereco"), v.value("tomaMunicipio")}, QStringLiteral("   "));
    }
    static const QHash<QString, QString> kUnidade{{"00", "M3"}, {"01", "KG"}, {"02", "TON"}, {"03", "UNIDADE"}, {"04", "LITROS"}, {"05", "MMBTU"}};
    QStringList qs;
    for (pugi::xml_node q : inf.child("infCTeNorm").child("infCarga").children("infQ"))
        qs << Tx(q, "tpMed") + QStringLiteral(": ") + Numero(Tx(q, "qCarga"), 4) + u' ' + kUnidade.value(Tx(q, "cUnid"));
    v["quantidades"] = qs.join(QStringLiteral("     "));
    QStringList cs;
    for (pugi::xml_node c : inf.child("vPrest").children("Comp")) cs << Tx(c, "xNome") + QStringLiteral(": R$ ") + Numero(Tx(c, "vComp"), 2);
    for (int l = 0; l < 3; ++l) v["componentes" + QString::number(l + 1)] = cs.mid(l * 3, 3).join(QStringLiteral("     "));
    const pugi::xml_node icms = Primeiro(inf.child("imp").child("ICMS"));
    static const QHash<QString, QString> kCst{{"00", "00 - TRIBUTAÇÃO NORMAL DO ICMS"}, {"20", "20 - TRIBUTAÇÃO COM BC REDUZIDA DO ICMS"},
                                              {"40", "40 - ICMS ISENÇÃO"},              {"41", "41 - ICMS NÃO TRIBUTADA"},
                                              {"51", "51 - ICMS DIFERIDO"},             {"60", "60 - ICMS COBRADO POR SUBSTITUIÇÃO TRIBUTÁRIA"},
                                              {"90", "90 - ICMS OUTROS"}};
    const QString cst = Tx(icms, "CST");
    v["cstCte"] = QString::fromUtf8(icms.name()) == QLatin1String("ICMSSN") ? QStringLiteral("SIMPLES NACIONAL") : kCst.value(cst, cst);
    v["vBCcte"] = Numero(Tx(icms, "vBC"), 2);
    v["pICMScte"] = Numero(Tx(icms, "pICMS"), 2);
    v["vICMScte"] = Numero(Tx(icms, "vICMS"), 2);
    v["pRedBCcte"] = Numero(Tx(icms, "pRedBC"), 2);
    QStringList obs{MotivoContingencia(d), d.Texto("compl/xObs")};
    for (pugi::xml_node o : inf.child("compl").children("ObsCont")) obs << T(o.attribute("xCampo").value()) + QStringLiteral(": ") + Tx(o, "xTexto");
    obs << d.Texto("imp/infAdFisco");
    v["obsCte"] = Junta(obs, QStringLiteral("\n"));
}

void Damdfe(const DocumentoAutorizado& d, Valores& v) {
    static const QHash<QString, QString> kUnidade{{"01", "KG"}, {"02", "TON"}};
    v["pesoTotal"] = Junta({Numero(d.Texto("tot/qCarga"), 4), kUnidade.value(d.Texto("tot/cUnid"))}, QStringLiteral(" "));
    const pugi::xml_node c = d.inf().child("infModal").child("rodo").child("veicTracao").child("condutor");
    v["condutor"] = Junta({FormataDoc(Tx(c, "CPF")), Tx(c, "xNome")}, QStringLiteral(" - "));
    v["obsMdfe"] = Junta({MotivoContingencia(d), d.Texto("infAdic/infAdFisco"), d.Texto("infAdic/infCpl")}, QStringLiteral("\n"));
}

// One row of the item table: the item's node and what the layout's code works out of it.
struct Item {
    pugi::xml_node no;
    Valores v;
};

std::vector<Item> Itens(const DocumentoAutorizado& d) {
    std::vector<Item> r;
    const pugi::xml_node inf = d.inf();
    switch (d.tipo()) {
        case TipoDfe::NFe:
        case TipoDfe::NFCe:
            for (pugi::xml_node det : inf.children("det")) {
                Item it{det, {}};
                const QString adicional = Tx(det, "infAdProd");
                it.v["descricao"] = Tx(det, "prod/xProd") + (adicional.isEmpty() ? QString() : u'\n' + adicional);
                const pugi::xml_node icms = Primeiro(det.child("imposto").child("ICMS"));
                it.v["cst"] = Tx(icms, "orig") + (Tx(icms, "CST").isEmpty() ? Tx(icms, "CSOSN") : Tx(icms, "CST"));
                it.v["vBC"] = Numero(Tx(icms, "vBC"), 2, true);
                it.v["vICMS"] = Numero(Tx(icms, "vICMS"), 2, true);
                it.v["pICMS"] = Numero(Tx(icms, "pICMS"), 2, true);
                const pugi::xml_node ipi = det.child("imposto").child("IPI").child("IPITrib");
                it.v["vIPI"] = Numero(Tx(ipi, "vIPI"), 2, true);
                it.v["pIPI"] = Numero(Tx(ipi, "pIPI"), 2, true);
                r.push_back(std::move(it));
            }
            break;
        case TipoDfe::CTe:
            for (pugi::xml_node doc = inf.child("infCTeNorm").child("infDoc").first_child(); doc; doc = doc.next_sibling()) {
                Item it{doc, {}};
                const QString nome = QString::fromUtf8(doc.name());
                if (nome == QLatin1String("infNFe")) {
                    const QString chave = Tx(doc, "chave");
                    it.v["tipoDoc"] = QStringLiteral("NF-E");
                    it.v["docEmit"] = FormataDoc(chave.mid(6, 14));
                    it.v["docId"] = ChaveAgrupada(chave);
                } else if (nome == QLatin1String("infNF")) {
                    it.v["tipoDoc"] = QStringLiteral("NF");
                    it.v["docEmit"] = DocDe(inf.child("rem"));
                    it.v["docId"] = Tx(doc, "serie") + u'/' + Tx(doc, "nDoc");
                } else {
                    it.v["tipoDoc"] = QStringLiteral("OUTROS");
                    it.v["docEmit"] = DocDe(inf.child("rem"));
                    it.v["docId"] = Junta({Tx(doc, "descOutros"), Tx(doc, "nDoc")}, QStringLiteral(" "));
                }
                r.push_back(std::move(it));
            }
            break;
        case TipoDfe::MDFe:
            for (pugi::xml_node mun : inf.child("infDoc").children("infMunDescarga"))
                for (pugi::xml_node doc = mun.first_child(); doc; doc = doc.next_sibling()) {
                    const QString nome = QString::fromUtf8(doc.name());
                    QString tipo, chave;
                    if (nome == QLatin1String("infCTe")) tipo = QStringLiteral("CT-E"), chave = Tx(doc, "chCTe");
                    else if (nome == QLatin1String("infNFe")) tipo = QStringLiteral("NF-E"), chave = Tx(doc, "chNFe");
                    else if (nome == QLatin1String("infMDFeTransp")) tipo = QStringLiteral("MDF-E"), chave = Tx(doc, "chMDFe");
                    else continue;
                    Item it{doc, {}};
                    it.v["tipoDoc"] = tipo;
                    it.v["munDescarga"] = Tx(mun, "xMunDescarga");
                    it.v["chaveDoc"] = ChaveAgrupada(chave);
                    r.push_back(std::move(it));
                }
            break;
    }
    return r;
}

// A text of the table: a literal, a path (with its format) or a worked-out value.
QString Resolve(const char* chave, const DocumentoAutorizado& d, const Valores& v, pugi::xml_node item = {}, const Valores* vi = nullptr) {
    const QString c = T(chave);
    if (c.isEmpty()) return {};
    if (c.startsWith(u'=')) {
        const QString nome = c.mid(1);
        if (vi && vi->contains(nome)) return vi->value(nome);
        return v.value(nome);
    }
    if (c.contains(u' ') || !c.contains(u'/')) return c;
    const qsizetype barra = c.indexOf(u'|');
    QString caminho = barra < 0 ? c : c.left(barra);
    const QString formato = barra < 0 ? QString() : c.mid(barra + 1);
    pugi::xml_node base = item ? item : d.inf();
    if (caminho.startsWith(QLatin1String("@supl/"))) {
        base = d.supl();
        caminho = caminho.mid(6);
    }
    return Formata(DocumentoAutorizado::Texto(base, caminho.toUtf8().constData()), formato);
}

Qt::Alignment Alinhamento(char a) { return a == 'C' ? Qt::AlignHCenter : a == 'D' ? Qt::AlignRight : Qt::AlignLeft; }

ElementoRelatorio Rotulo(double x, double y, double w, double h, const QString& t, double fonte, char alinhamento, bool negrito) {
    ElementoRelatorio e = ElementoRelatorio::Em(ElementoRelatorio::Rotulo, U(x), U(y), U(w), t);
    e.height = U(h);
    e.tamanhoFonte = fonte;
    e.alinhamento = Alinhamento(alinhamento);
    e.negrito = negrito;
    return e;
}

constexpr double kLegendaMm = 2.6;

// One row of the table into a band, dy millimetres lower.
void Adiciona(BandaRelatorio& b, const Quadro& q, double dy, const QString& valor) {
    const double y = q.y + dy;
    switch (q.tipo) {
        case Caixa: {
            ElementoRelatorio r = ElementoRelatorio::Em(ElementoRelatorio::Retangulo, U(q.x), U(y), U(q.w));
            r.height = U(q.h);
            b.adiciona(r);
            const bool legenda = *q.rotulo != 0;
            if (legenda) b.adiciona(Rotulo(q.x + 0.6, y + 0.2, q.w - 1.2, kLegendaMm, T(q.rotulo), 4.5, 'E', false));
            if (!valor.isEmpty()) {
                const double topo = legenda ? kLegendaMm : 0;
                b.adiciona(Rotulo(q.x + 0.8, y + topo, q.w - 1.6, q.h - topo, valor, q.fonte, q.alinhamento, q.negrito));
            }
            break;
        }
        case Texto:
            if (!valor.isEmpty()) b.adiciona(Rotulo(q.x, y, q.w, q.h, valor, q.fonte, q.alinhamento, q.negrito));
            break;
        case Memo: {
            if (valor.isEmpty()) break;
            ElementoRelatorio m = Rotulo(q.x, y, q.w, q.h, valor, q.fonte, q.alinhamento, q.negrito);
            m.tipo = ElementoRelatorio::Memo;
            b.adiciona(m);
            break;
        }
        case Barras:
        case Qr: {
            ElementoRelatorio c = ElementoRelatorio::Em(ElementoRelatorio::CodigoBarras, U(q.x), U(y), U(q.w), valor);
            c.height = U(q.h);
            c.simbologia = q.tipo == Barras ? platform::print::Simbologia::Code128 : platform::print::Simbologia::QrCode;
            c.nome = q.tipo == Barras ? QStringLiteral("CodigoBarrasChave") : QStringLiteral("QrCode");
            b.adiciona(c);
            break;
        }
        case Linha: {
            ElementoRelatorio l = ElementoRelatorio::Em(ElementoRelatorio::Linha, U(q.x), U(y), U(q.w));
            l.height = U(q.h);
            b.adiciona(l);
            break;
        }
        case Folha: {
            ElementoRelatorio f = Rotulo(q.x, y, q.w, q.h, T(q.rotulo), q.fonte, q.alinhamento, q.negrito);
            f.tipo = ElementoRelatorio::PaginaDeTotal;
            f.formato = QStringLiteral("/");
            f.nome = QStringLiteral("Folha");
            b.adiciona(f);
            break;
        }
        default: break;
    }
}

double Fundo(const Quadro* q, std::size_t n, char banda, double minimo = 0) {
    double f = minimo;
    for (std::size_t i = 0; i < n; ++i)
        if (q[i].banda == banda) f = std::max(f, q[i].y + q[i].h);
    return f;
}

bool DoTipo(const DocumentoAutorizado& d, LeiauteAuxiliar l) {
    switch (l) {
        case LeiauteAuxiliar::Danfe: return d.tipo() == TipoDfe::NFe;
        case LeiauteAuxiliar::Danfce: return d.tipo() == TipoDfe::NFCe;
        case LeiauteAuxiliar::Dacte: return d.tipo() == TipoDfe::CTe;
        case LeiauteAuxiliar::Damdfe: return d.tipo() == TipoDfe::MDFe;
    }
    return false;
}

QString NomeDoTipo(TipoDfe t) {
    switch (t) {
        case TipoDfe::NFe: return QStringLiteral("uma NF-e");
        case TipoDfe::NFCe: return QStringLiteral("uma NFC-e");
        case TipoDfe::CTe: return QStringLiteral("um CT-e");
        case TipoDfe::MDFe: return QStringLiteral("um MDF-e");
    }
    return {};
}

}  // namespace

QString ChaveAgrupada(const QString& chave) {
    QStringList grupos;
    for (qsizetype i = 0; i < chave.size(); i += 4) grupos << chave.mid(i, 4);
    return grupos.join(u' ');
}

QString NomeDoModelo(LeiauteAuxiliar l) { return T(LeiauteDe(l).modelo); }

LeiauteAuxiliar LeiautePorModelo(const QString& modelo, LeiauteAuxiliar padrao) {
    QString m = modelo.trimmed();
    if (m.isEmpty()) return padrao;
    m.replace(u'\\', u'/');
    for (LeiauteAuxiliar l : {LeiauteAuxiliar::Danfe, LeiauteAuxiliar::Danfce, LeiauteAuxiliar::Dacte, LeiauteAuxiliar::Damdfe}) {
        const QString nome = NomeDoModelo(l).replace(u'\\', u'/');
        if (m.compare(nome, Qt::CaseInsensitive) == 0 || m.endsWith(u'/' + nome, Qt::CaseInsensitive)) return l;
    }
    throw ErroDocumento(QStringLiteral("O modelo de impressão \"%1\" não é conhecido pelo kit (modelos: Danfe\\retrato.rtm, Danfce\\retrato.rtm, "
                                       "Dacte\\retrato.rtm, Damdfe\\retrato.rtm).")
                            .arg(modelo.trimmed()));
}

std::unique_ptr<Relatorio> MontaDocumentoAuxiliar(const DocumentoAutorizado& d, LeiauteAuxiliar l) {
    if (!DoTipo(d, l))
        throw ErroDocumento(QStringLiteral("O modelo %1 não serve para o documento %2, que é %3.").arg(NomeDoModelo(l), d.chave(), NomeDoTipo(d.tipo())));
    const Leiaute& L = LeiauteDe(l);
    Valores v;
    Emitente(d, v);
    switch (d.tipo()) {
        case TipoDfe::NFe: Danfe(d, v); break;
        case TipoDfe::NFCe: Danfce(d, v); break;
        case TipoDfe::CTe: Dacte(d, v); break;
        case TipoDfe::MDFe: Damdfe(d, v); break;
    }

    auto r = std::make_unique<Relatorio>();
    r->TamanhoPapel = QPageSize(QSizeF(L.larguraMm, L.alturaMm), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    r->MargemMm = L.margemMm;
    r->Titulo = NomeDoModelo(l).section(u'\\', 0, 0).toUpper() + u' ' + d.chave();
    r->DataImpressao = QDateTime::currentDateTime();

    // The items, one row each, their columns as text fields.
    std::vector<const Quadro*> colunas;
    for (std::size_t i = 0; i < L.n; ++i)
        if (L.quadros[i].banda == Coluna) colunas.push_back(&L.quadros[i]);
    auto* itens = new platform::db::MemTable(r.get());
    for (std::size_t c = 0; c < colunas.size(); ++c) itens->AddFieldDef(QStringLiteral("C%1").arg(c), platform::db::FieldType::String);
    itens->Open();
    for (const Item& it : Itens(d)) {
        itens->Append();
        for (std::size_t c = 0; c < colunas.size(); ++c)
            itens->FieldByName(QStringLiteral("C%1").arg(c)).SetAsString(Resolve(colunas[c]->valor, d, v, it.no, &it.v));
        itens->Post();
    }
    r->DataSet = itens;

    const double cabecalho = Fundo(L.quadros, L.n, Cabecalho);
    BandaRelatorio& titulo = r->adicionaBanda(TipoBanda::Titulo, QStringLiteral("Titulo"),
                                              U(std::max(Fundo(L.quadros, L.n, Titulo), L.alturaCanhotoMm + cabecalho)));
    for (std::size_t i = 0; i < L.n; ++i) {
        const Quadro& q = L.quadros[i];
        if (q.banda == Titulo) Adiciona(titulo, q, 0, Resolve(q.valor, d, v));
        if (q.banda == Cabecalho) Adiciona(titulo, q, L.alturaCanhotoMm, Resolve(q.valor, d, v));
    }
    // The further pages repeat the issuer block; the first has it in its title.
    if (cabecalho > 0) {
        BandaRelatorio& pagina = r->adicionaBanda(TipoBanda::CabecalhoPagina, QStringLiteral("Cabecalho"), U(Fundo(L.quadros, L.n, Pagina, cabecalho)));
        for (std::size_t i = 0; i < L.n; ++i) {
            const Quadro& q = L.quadros[i];
            if (q.banda == Cabecalho || q.banda == Pagina) Adiciona(pagina, q, 0, Resolve(q.valor, d, v));
        }
        auto paginas = std::make_shared<int>(0);
        r->BeforePrint = [paginas](Relatorio&) { *paginas = 0; };
        pagina.BeforePrint = [paginas](BandaRelatorio& b) { b.visivel = (*paginas)++ > 0; };
    }
    if (!colunas.empty()) {
        // A layout whose columns are boxed boxes every caption.
        const bool caixas = std::any_of(colunas.begin(), colunas.end(), [](const Quadro* c) { return c->tipo == Caixa; });
        const double alturaLegenda = caixas ? 5.0 : 3.5;
        BandaRelatorio& legendas = r->adicionaBanda(TipoBanda::CabecalhoColunas, QStringLiteral("Colunas"), U(alturaLegenda + 0.5));
        BandaRelatorio& detalhe = r->adicionaBanda(TipoBanda::Detalhe, QStringLiteral("Itens"), U(L.alturaLinhaMm));
        for (std::size_t c = 0; c < colunas.size(); ++c) {
            const Quadro& q = *colunas[c];
            if (caixas) {
                ElementoRelatorio caixa = ElementoRelatorio::Em(ElementoRelatorio::Retangulo, U(q.x), 0, U(q.w));
                caixa.height = U(alturaLegenda);
                legendas.adiciona(caixa);
            }
            ElementoRelatorio legenda = Rotulo(q.x + 0.4, 0.3, q.w - 0.8, 2.2, T(q.rotulo), caixas ? 4.5 : 5.5, q.alinhamento, !caixas);
            legenda.tipo = ElementoRelatorio::Memo;
            legendas.adiciona(legenda);
            ElementoRelatorio campo = Rotulo(q.x + 0.4, 0.2, q.w - 0.8, q.h - 0.4, QString(), q.fonte, q.alinhamento, q.negrito);
            campo.tipo = q.tipo == ColunaMemo ? ElementoRelatorio::Memo : ElementoRelatorio::Campo;
            campo.campo = QStringLiteral("C%1").arg(c);
            detalhe.adiciona(campo);
        }
    }
    if (Fundo(L.quadros, L.n, Sumario) > 0) {
        BandaRelatorio& sumario = r->adicionaBanda(TipoBanda::Sumario, QStringLiteral("Sumario"), U(Fundo(L.quadros, L.n, Sumario)));
        for (std::size_t i = 0; i < L.n; ++i)
            if (L.quadros[i].banda == Sumario) Adiciona(sumario, L.quadros[i], 0, Resolve(L.quadros[i].valor, d, v));
    }
    r->Gerar();
    return r;
}

void GravaPdf(Relatorio& r, const QString& arquivo) {
    const QFileInfo destino(arquivo);
    if (arquivo.trimmed().isEmpty()) throw ErroDocumento(QStringLiteral("O arquivo de destino do PDF não foi informado."));
    if (!destino.absoluteDir().exists())
        throw ErroDocumento(QStringLiteral("A pasta %1 do arquivo de destino não existe.").arg(destino.absolutePath()));
    const QString parcial = destino.absoluteFilePath() + QStringLiteral(".") + QUuid::createUuid().toString(QUuid::Id128).left(8) + QStringLiteral(".parcial");
    try {
        r.SalvarPdf(parcial);
    } catch (const std::exception& e) {
        QFile::remove(parcial);
        throw ErroDocumento(QStringLiteral("O PDF não pôde ser gravado em %1: %2").arg(destino.absoluteFilePath(), QString::fromUtf8(e.what())));
    }
    // Replaces the file there before in one step.
    if (std::rename(QFile::encodeName(parcial).constData(), QFile::encodeName(destino.absoluteFilePath()).constData()) != 0) {
        QFile::remove(parcial);
        throw ErroDocumento(QStringLiteral("O PDF não pôde ser gravado em %1.").arg(destino.absoluteFilePath()));
    }
}

QString ExportaAuxiliar(const QString& xml, const QString& modelo, LeiauteAuxiliar padrao, int formato, const QString& arquivo) {
    if (formato != 1) throw ErroDocumento(QStringLiteral("O formato %1 não é suportado: o kit exporta o formato 1 (PDF).").arg(formato));
    const LeiauteAuxiliar l = LeiautePorModelo(modelo, padrao);
    const DocumentoAutorizado d = DocumentoAutorizado::Le(xml);
    std::unique_ptr<Relatorio> r = MontaDocumentoAuxiliar(d, l);
    GravaPdf(*r, arquivo);
    return arquivo;
}

void ImprimeAuxiliar(const QString& xml, LeiauteAuxiliar l, const QString& copias, const QString& impressora, const QString& pasta) {
    bool ok = false;
    const int n = copias.trimmed().isEmpty() ? 1 : copias.trimmed().toInt(&ok);
    if (!copias.trimmed().isEmpty() && (!ok || n < 1 || n > 99))
        throw ErroDocumento(QStringLiteral("O número de cópias \"%1\" não é válido (de 1 a 99).").arg(copias));
    const DocumentoAutorizado d = DocumentoAutorizado::Le(xml);
    std::unique_ptr<Relatorio> r = MontaDocumentoAuxiliar(d, l);
    const QString arquivo = QDir(pasta).filePath(d.chave() + QStringLiteral(".pdf"));
    GravaPdf(*r, arquivo);
    for (int i = 0; i < n; ++i)
        if (!platform::os::printFile(arquivo, impressora))
            throw ErroDocumento(QStringLiteral("O documento %1 não pôde ser enviado à impressora.").arg(d.chave()));
}

}  // namespace platform::fiscal
