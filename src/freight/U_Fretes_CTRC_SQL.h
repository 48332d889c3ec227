#pragma once
// The texts of the freight bill list, its record and the checks before a bill is saved.
namespace freight {

// The bills of :EMPRESA emitted from :DATA_INICIAL to :DATA_FINAL in the states :Pendentes,
// :Impressos, :Cancelados, with their parties, cities, cargo, carrier, driver, vehicle and
// transported note; wrapped in an outer select so that a caller appends a condition on its columns.
extern const char Q_Fretes_SQL[];
// The same with the condition of one load (:SEQUENCIAL_ROMANEIO) appended.
extern const char Q_Fretes_Romaneio_SQL[];
extern const char Upd_Fretes_Insert_SQL[];
extern const char Upd_Fretes_Modify_SQL[];
extern const char Upd_Fretes_Delete_SQL[];
// The companies the user may see, as "(09) name".
extern const char Q_Empresa_SQL[];
// The freight parameters of :EMPRESA (no row without a freight supplier).
extern const char Q_Parametros_SQL[];
// One rural property (:Propriedade) with its city and owner.
extern const char Q_PropriedadeRural_SQL[];
// The package's cancellation and undoing of a bill's notes (:id_frete_ctrc), and the bill back
// to pending.
extern const char CancelaFrete_SQL[];
extern const char DesfazerNota_SQL[];
extern const char VoltaPendente_SQL[];

// The two tests that classify a bill (:ID_FRETE_CTRC): a row when its payer and the company's
// freight title supplier are both our companies (related), and when the company bills outside
// payers and the payer is none of our companies.
extern const char Q_Verifica_Coligada_SQL[];
extern const char Q_Terceiros_SQL[];
// Of a bill (:id_frete_ctrc): its transported notes, its cargo nature's INCLUI_TITULO_PAGAR and
// its SITUACAO_CTE as stored now.
extern const char Q_TitulosFrete_SQL[];
// The package's generation of a bill's note and titles, with the ten values in order.
extern const char GeraNota_SQL[];
// The bill released for CT-e emission; printed; taken back for alteration.
extern const char LiberaEmissao_SQL[];
extern const char Impresso_SQL[];
// Every item of every manifest of :id_frete_ctrc, with its note, customer and company.
extern const char Q_ConferenciaManifesto_SQL[];
// The manifests of :id_frete_ctrc printed.
extern const char ManifestosImpressos_SQL[];
extern const char LiberaAlteracao_SQL[];

// Before a save: the ICMS situation (:CODIGO) with its reduction type; the outgoing CFOP
// (:CFOP); the carrier trip (:VIAGEM) with that driver and plate; the vehicle's RNTRC
// (:VEICULO); register 70 of the company's outgoing freight category (:EMPRESA).
extern const char Q_SituacaoTributaria_SQL[];
extern const char Q_NaturezaOperacaoSaida_SQL[];
extern const char Q_ViagemTransportadora_SQL[];
extern const char Q_RntrcVeiculo_SQL[];
extern const char Q_Registro70_SQL[];

}  // namespace freight
