/*
 * Adapts Qt Bluetooth classes to the backend interfaces. Each wrapper holds one Qt object,
 * forwards its signals into the interface's signals and translates Qt enums into the interface's
 * own. The adapter and the discovery agent hold their Qt object as a member, and the central owns
 * its controller by QObject parent. Each QtGattService reparents the QLowEnergyService it wraps,
 * but gets no parent itself from createServiceObject.
 */
#include "plugins/bluetooth/qtbluetoothbackend.h"

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothLocalDevice>
#include <QLowEnergyController>
#include <QLowEnergyService>

namespace {

class QtAdapter : public AdapterBackend
{
public:
    explicit QtAdapter(QObject* parent)
        : AdapterBackend(parent)
    {
        connect(&m_device, &QBluetoothLocalDevice::hostModeStateChanged, this,
                [this](QBluetoothLocalDevice::HostMode mode) { emit hostModeChanged(convert(mode)); });
        connect(&m_device, &QBluetoothLocalDevice::errorOccurred, this, [this](QBluetoothLocalDevice::Error error) {
            // Only NoError and PairingError keep their meaning; every other local-device error
            // arrives as UnknownError.
            emit errorOccurred(error == QBluetoothLocalDevice::NoError         ? NoError
                                   : error == QBluetoothLocalDevice::PairingError ? PairingError
                                                                                  : UnknownError);
        });
    }

    QString name() const override { return m_device.name(); }
    HostMode hostMode() const override { return convert(m_device.hostMode()); }

private:
    // The four Qt host modes map one to one, and any other value falls through the switch to
    // OtherMode.
    static HostMode convert(QBluetoothLocalDevice::HostMode mode)
    {
        switch (mode) {
        case QBluetoothLocalDevice::HostPoweredOff: return PoweredOff;
        case QBluetoothLocalDevice::HostConnectable: return Connectable;
        case QBluetoothLocalDevice::HostDiscoverable: return Discoverable;
        case QBluetoothLocalDevice::HostDiscoverableLimitedInquiry: return DiscoverableLimitedInquiry;
        }
        return OtherMode;
    }

    QBluetoothLocalDevice m_device;
};

class QtDiscoveryAgent : public DiscoveryAgentBackend
{
public:
    explicit QtDiscoveryAgent(QObject* parent)
        : DiscoveryAgentBackend(parent)
    {
        connect(&m_agent, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, this, &DiscoveryAgentBackend::deviceDiscovered);
        connect(&m_agent, &QBluetoothDeviceDiscoveryAgent::deviceUpdated, this, &DiscoveryAgentBackend::deviceUpdated);
        connect(&m_agent, &QBluetoothDeviceDiscoveryAgent::finished, this, &DiscoveryAgentBackend::finished);
        connect(&m_agent, &QBluetoothDeviceDiscoveryAgent::canceled, this, &DiscoveryAgentBackend::canceled);
        connect(&m_agent, &QBluetoothDeviceDiscoveryAgent::errorOccurred, this,
                [this](QBluetoothDeviceDiscoveryAgent::Error error) {
                    // Only PoweredOffError is kept apart; every other discovery error becomes
                    // OtherError.
                    emit errorOccurred(error == QBluetoothDeviceDiscoveryAgent::NoError           ? NoError
                                           : error == QBluetoothDeviceDiscoveryAgent::PoweredOffError ? PoweredOffError
                                                                                                      : OtherError);
                });
    }

    // Searches by the Low Energy method only, so devices reachable only over classic Bluetooth are
    // not reported.
    void start() override { m_agent.start(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod); }
    void stop() override { m_agent.stop(); }
    bool isActive() const override { return m_agent.isActive(); }
    int lowEnergyDiscoveryTimeout() const override { return m_agent.lowEnergyDiscoveryTimeout(); }
    void setLowEnergyDiscoveryTimeout(int milliseconds) override { m_agent.setLowEnergyDiscoveryTimeout(milliseconds); }

private:
    QBluetoothDeviceDiscoveryAgent m_agent;
};

class QtGattService : public GattServiceBackend
{
public:
    // Reparents service to the wrapper, so deleting the wrapper deletes the QLowEnergyService too.
    // service must not be null, which createServiceObject checks.
    explicit QtGattService(QLowEnergyService* service)
    {
        m_service = service;
        service->setParent(this);
        // The new state is read back through state(), so listeners get the interface's enum rather
        // than Qt's.
        connect(service, &QLowEnergyService::stateChanged, this, [this] { emit stateChanged(state()); });
        const auto forward = [this](const QLowEnergyCharacteristic& characteristic, const QByteArray& value) {
            emit characteristicValue(characteristic.uuid(), value);
        };
        // Notifications or indications and completed reads share one signal, so a receiver cannot
        // tell them apart.
        connect(service, &QLowEnergyService::characteristicChanged, this, forward);
        connect(service, &QLowEnergyService::characteristicRead, this, forward);
    }

    QBluetoothUuid serviceUuid() const override { return m_service->serviceUuid(); }
    QString serviceName() const override { return m_service->serviceName(); }
    // Any Qt state other than the three remote ones reports InvalidService.
    State state() const override
    {
        switch (m_service->state()) {
        case QLowEnergyService::RemoteService: return DiscoveryRequired;
        case QLowEnergyService::RemoteServiceDiscovering: return DiscoveringService;
        case QLowEnergyService::RemoteServiceDiscovered: return ServiceDiscovered;
        default: return InvalidService;
        }
    }

    // Builds a copy of Qt's cached characteristics and descriptors. Later value changes do not
    // alter a list already returned.
    QList<GattCharacteristicValue> characteristics() const override
    {
        QList<GattCharacteristicValue> values;
        for (const QLowEnergyCharacteristic& characteristic : m_service->characteristics()) {
            GattCharacteristicValue value { characteristic.uuid(), characteristic.name(),
                                            int(characteristic.properties()), characteristic.value(), {} };
            for (const QLowEnergyDescriptor& descriptor : characteristic.descriptors())
                value.descriptors.append({ descriptor.uuid(), descriptor.name(), descriptor.value() });
            values.append(value);
        }
        return values;
    }

    void discoverDetails() override { m_service->discoverDetails(QLowEnergyService::FullDiscovery); }
    void readCharacteristic(const QBluetoothUuid& characteristic) override
    {
        m_service->readCharacteristic(m_service->characteristic(characteristic));
    }
    void writeCharacteristic(const QBluetoothUuid& characteristic, const QByteArray& data, int mode) override
    {
        // mode must hold a QLowEnergyService::WriteMode value, because the int is cast straight to
        // it.
        m_service->writeCharacteristic(m_service->characteristic(characteristic), data,
                                       QLowEnergyService::WriteMode(mode));
    }
    void writeDescriptor(const QBluetoothUuid& characteristic, const QBluetoothUuid& descriptor,
                         const QByteArray& data) override
    {
        m_service->writeDescriptor(m_service->characteristic(characteristic).descriptor(descriptor), data);
    }

private:
    QLowEnergyService* m_service = nullptr;
};

class QtCentral : public CentralControllerBackend
{
public:
    QtCentral(const QBluetoothDeviceInfo& device, QObject* parent)
        : CentralControllerBackend(parent)
        , m_controller(QLowEnergyController::createCentral(device, this))
    {
        connect(m_controller, &QLowEnergyController::connected, this, &CentralControllerBackend::connected);
        connect(m_controller, &QLowEnergyController::disconnected, this, &CentralControllerBackend::disconnected);
        connect(m_controller, &QLowEnergyController::errorOccurred, this,
                [this](QLowEnergyController::Error error) { emit errorOccurred(int(error)); });
        connect(m_controller, &QLowEnergyController::serviceDiscovered, this, &CentralControllerBackend::serviceDiscovered);
        connect(m_controller, &QLowEnergyController::discoveryFinished, this, &CentralControllerBackend::discoveryFinished);
    }

    void connectToDevice() override { m_controller->connectToDevice(); }
    void disconnectFromDevice() override { m_controller->disconnectFromDevice(); }
    void discoverServices() override { m_controller->discoverServices(); }
    GattServiceBackend* createServiceObject(const QBluetoothUuid& service) override
    {
        QLowEnergyService* platform = m_controller->createServiceObject(service);
        // Null when Qt returns no service for the UUID. Otherwise the caller receives a new
        // wrapper with no parent and must manage its lifetime.
        return platform ? new QtGattService(platform) : nullptr;
    }

private:
    QLowEnergyController* m_controller;
};

} // namespace

// Each factory returns a new object parented to parent, which then owns it.
AdapterBackend* QtBluetoothBackend::createAdapter(QObject* parent)
{
    return new QtAdapter(parent);
}

DiscoveryAgentBackend* QtBluetoothBackend::createDiscoveryAgent(QObject* parent)
{
    return new QtDiscoveryAgent(parent);
}

CentralControllerBackend* QtBluetoothBackend::createCentral(const QBluetoothDeviceInfo& device, QObject* parent)
{
    return new QtCentral(device, parent);
}
