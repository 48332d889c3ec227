#pragma once
// The third-generation import screen as its callers begin with it: created for the demo company,
// the document put in and read.
#include <QPointer>

#include <string>

#include "billing/FaturamentoTeste.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

namespace importacaov3 {

using TelaV3 = purchase::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

// A new screen in `tela` (the one before freed) with the document read.
template <class Tela = TelaV3>
TelaV3& LeDocumentoV3(QPointer<TelaV3>& tela, const QByteArray& xml, const char* especie) {
    if (tela) tela->Free();
    tela = platform::ui::Form::Create<Tela>(nullptr);
    tela->CodigoEmpresa = demo::Empresa;
    tela->nEspecie = QString::fromLatin1(especie);
    tela->XMLDocument1.Active = false;
    tela->XMLDocument1.XML = xml;
    tela->ExecutaWS(tela->nEspecie);
    return *tela;
}

// An advance title `id` of the demo supplier to company 1, approved; paid out unless said.
inline std::string AdiantamentoSql(long long id, const char* valor, bool liquidado = true, const char* vencimento = "2026-12-01") {
    const std::string n = std::to_string(id);
    return "INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, parcela, numero_titulo, codigo_fornecedor, codigo_empresa, origem, "
           "valor, data_emissao, data_vencimento, data_baixa, situacao_aprovacao) VALUES (" +
           n + ", 1, 'A" + n + "', 9471, 1, 'A', " + valor + ", DATE '2026-11-01', DATE '" + vencimento + "', " +
           (liquidado ? "DATE '2026-11-05'" : "NULL") + ", 'A')";
}

}  // namespace importacaov3
