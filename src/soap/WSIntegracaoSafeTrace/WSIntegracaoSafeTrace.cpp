#include "soap/WSIntegracaoSafeTrace/WSIntegracaoSafeTrace.h"

#include <pugixml.hpp>

#include <sstream>
#include <string>

namespace soap::safetrace {

using namespace platform::net::soap;

namespace {

const Module& tables(const char* ns) {
    static const Module m{
        "WSIntegracaoSafeTrace",
        {},
        {},
        {},
        {{"LeitorCarnesWS", ns, "", Style::Document, Version::Soap11,
          {{"xml", {{"xml", Kind::String}, {"codigoEmpresa", Kind::String}, {"senha", Kind::String}}, {"return", Kind::String}, true}}}},
    };
    return m;
}

const Module& registered() {
    static const std::string ns = setting("VELMO_SAFETRACE_NAMESPACE", "http://tempuri.org/LeitorCarnesWS");
    static const Module& m = added(tables(ns.c_str()));
    return m;
}

class Writer {
public:
    explicit Writer(pugi::xml_node n) : n_(n) {}
    Writer& text(const char* name, const QString& v) {
        n_.append_child(name).text().set(v.toUtf8().constData());
        return *this;
    }
    Writer& number(const char* name, qint64 v) {
        n_.append_child(name).text().set(std::to_string(v).c_str());
        return *this;
    }
    Writer child(const char* name) { return Writer(n_.append_child(name)); }

private:
    pugi::xml_node n_;
};

void write(Writer w, const entrada& e) {
    w.number("codigoArquivo", e.codigoArquivo).text("numeroPedido", e.numeroPedido).text("dataAbate", e.dataAbate).text("loteAbate", e.loteAbate);
    w.text("sequencialAbateLote", e.sequencialAbateLote).text("sexo", e.sexo).text("idBanda", e.idBanda).number("qtdeDentes", e.qtdeDentes);
    w.text("acabamento", e.acabamento).text("pesoCarcacaQuente", e.pesoCarcacaQuente).text("dataDesossa", e.dataDesossa);
    w.text("loteDesossa", e.loteDesossa).text("nomeQuarto", e.nomeQuarto).text("sifFrigorifico", e.sifFrigorifico);
    w.text("razaosocialFrigorifico", e.razaosocialFrigorifico).number("cnpjFrigorifico", e.cnpjFrigorifico).text("ufFrigorifico", e.ufFrigorifico);
    w.text("municipioFrigorifico", e.municipioFrigorifico).text("nomePropriedade", e.nomePropriedade);
    w.text("razaoSocialPropriedade", e.razaoSocialPropriedade).number("cnpjPropriedade", e.cnpjPropriedade).text("ufPropriedade", e.ufPropriedade);
    w.text("nirfPropriedade", e.nirfPropriedade).text("municipioPropriedade", e.municipioPropriedade);
    w.text("latitudePropriedade", e.latitudePropriedade).text("longitudePropriedade", e.longitudePropriedade).text("CAR", e.CAR);
    w.text("codPropriedade", e.codPropriedade).text("nfPropriedade", e.nfPropriedade).text("GTA", e.GTA).text("sifDesossa", e.sifDesossa);
}

void write(Writer w, const caixa& c) {
    w.number("codigoArquivo", c.codigoArquivo).text("numeroPedido", c.numeroPedido).number("codigoProduto", c.codigoProduto);
    w.text("nomeProduto", c.nomeProduto).text("pesoLiquidoProduto", c.pesoLiquidoProduto).text("idCaixa", c.idCaixa).text("dataDesossa", c.dataDesossa);
    Writer lote = w.child("loteDesossa");
    if (c.loteDesossa) lote.text("inter", c.loteDesossa->inter);
    w.text("sifFrigorifico", c.sifFrigorifico).text("numeroNota", c.numeroNota).text("palete", c.palete).number("cnpjDestino", c.cnpjDestino);
}

void write(Writer w, const pedido& p) {
    w.text("tipoProteina", p.tipoProteina).text("numeroPedido", p.numeroPedido).text("emailRetorno", p.emailRetorno);
    w.text("sifFrigorifico", p.sifFrigorifico).text("siglaWebService", p.siglaWebService);
    if (p.IsentradasStored()) {
        Writer lista = w.child("entradas");
        for (const entrada& e : p.entradas()) write(lista.child("entrada"), e);
    }
    if (p.IscaixasStored()) {
        Writer lista = w.child("caixas");
        for (const caixa& c : p.caixas()) write(lista.child("caixa"), c);
    }
}

}  // namespace

const Module& module() { return registered(); }

const InterfaceDef& LeitorCarnesWSDef() { return *registered().interfaces.begin(); }

QByteArray romaneioXml(const romaneio& r) {
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    Writer root(doc.append_child("romaneio"));
    if (r.IspedidosStored()) {
        Writer lista = root.child("pedidos");
        for (const pedido& p : r.pedidos()) write(lista.child("pedido"), p);
    }
    std::ostringstream os;
    doc.save(os, "", pugi::format_raw);
    return QByteArray::fromStdString(os.str());
}

}  // namespace soap::safetrace
